#pragma once

namespace Dunvarra::Battle {
class BattleCameraManager;
class OutgameUIMain;
}  // namespace Dunvarra::Battle
namespace Dunvarra::UI {
class BattleUI_Upgrade;
class CardDetailPopup;
class CardPage;
class DrawRevealPopup;
}  // namespace Dunvarra::UI
namespace Engine {
class GameObject;
}

namespace Content::Menus::CardPagesView {

/// Reference size of one card.
inline constexpr float CardWidth = 180.0f;
inline constexpr float CardHeight = 230.0f;

/// The summon and weapon pages under `pages`, their detail popups under `popups`, and the battle's
/// upgrade panel, registered with `root`.
void Build(Dunvarra::Battle::OutgameUIMain& root, Engine::GameObject& pages, Engine::GameObject& popups,
           Dunvarra::Battle::BattleCameraManager* cameraManager);

/// The pages and popups of the running scene (null before Build).
Dunvarra::UI::CardPage* SummonPage();
Dunvarra::UI::CardPage* WeaponPage();
Dunvarra::UI::CardDetailPopup* SummonDetail();
Dunvarra::UI::CardDetailPopup* WeaponDetail();
/// The battle's upgrade panel; the HUD's upgrade button opens it with Show().
Dunvarra::UI::BattleUI_Upgrade* UpgradePanel();
/// The reveal both pages' draws open.
Dunvarra::UI::DrawRevealPopup* DrawReveal();

}  // namespace Content::Menus::CardPagesView
