#pragma once

namespace Dunvarra::Common {

/// What a reward or a toast is about.
enum class E_ItemType { NONE = 0, GOLD = 1, GEM = 2, WEAPON = 3, SUMMON = 4 };

}  // namespace Dunvarra::Common
