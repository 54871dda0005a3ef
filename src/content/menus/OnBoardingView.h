#pragma once

namespace Dunvarra::Battle {
class BattleUIMain;
}
namespace Dunvarra::UI {
class OnBoardingGuide;
}

namespace Content::Menus::OnBoardingView {

/// The first-run hints: the two tutorial arrows (GO_TutoArrow_Upgrade, GO_TutoArrow_Summon) over
/// everything of the menu layer, and the guide that drives them with the HUD's hand guide and
/// auto hint. Call after the menu layer and the HUD are built.
Dunvarra::UI::OnBoardingGuide& Build(Dunvarra::Battle::BattleUIMain& hud);

/// For showcases of a seasoned player: every first-run step counts as done (the progress in
/// memory only, the Battle save untouched), a summon as once equipped and auto as tried (stored
/// settings of the showcase's data folder), so no hint covers the picture.
void MarkAllDone();

/// The guide of the running scene (null before Build).
Dunvarra::UI::OnBoardingGuide* Guide();

}  // namespace Content::Menus::OnBoardingView
