#pragma once

#include "engine/GameObject.h"

namespace Dunvarra::Battle {
class BattleCameraManager;
class Player;
}  // namespace Dunvarra::Battle
namespace Dunvarra::UI {
class Page_Upgrade;
}

namespace Content::Menus {

/// The stat upgrade page: a panel over the lower part of the screen (the character stays in view
/// above it) with the total power and one slot per stat.
namespace UpgradePageView {

/// Reference height of the page's panel.
inline constexpr float PanelHeight = 1080.0f;

Dunvarra::UI::Page_Upgrade& Build(Engine::GameObject& pages,
                                  Dunvarra::Battle::BattleCameraManager* cameraManager,
                                  Dunvarra::Battle::Player* player);

}  // namespace UpgradePageView

}  // namespace Content::Menus
