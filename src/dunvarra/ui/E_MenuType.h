#pragma once

namespace Dunvarra::UI {

/// The entries of the menu bar; Dungeon and Shop have no page, None is "no menu open".
enum class E_MenuType { Upgrade = 0, Weapon = 1, Summon = 2, Dungeon = 3, Shop = 4, None = 5 };

/// Kinds of popups; nothing depends on it yet.
enum class E_PopupType { SummonInfo = 0 };

}  // namespace Dunvarra::UI
