#include <algorithm>

#include <gtest/gtest.h>

#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_HeroSilhouette.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "support/BattleFixture.h"

namespace {

using Dunvarra::Battle::BattleUI_HeroSilhouette;
using Engine::Vector3;

class HeroSilhouetteTest : public TestSupport::BattleFixture {
protected:
    BattleUI_HeroSilhouette& Silhouette() const {
        return *Hud().GetGameObject().GetComponentInChildren<BattleUI_HeroSilhouette>();
    }
    // A unit that stays where it is put, whatever hits it.
    Dunvarra::Battle::Unit& Still(Dunvarra::Battle::Unit* unit) {
        EXPECT_NE(unit, nullptr);
        if (unit->AI() != nullptr) unit->AI()->RestAI(9999.0f);
        unit->Stat().MaxHp = Engine::BigInt::Pow10(30);
        unit->RefillFullHp();
        return *unit;
    }
    // Where the line from the camera down to the hero's middle passes 1.6 units over the
    // ground (a body's height there), brought down to the ground.
    Vector3 OnTheLine() const {
        const Vector3 eye = BattleManager().MainCam()->GetTransform().Position();
        const Vector3 hero = ThePlayer().GetTransform().Position() +
                             Vector3(0.0f, BattleUI_HeroSilhouette::HeroHeight * 0.5f, 0.0f);
        const float t = std::min(0.95f, (eye.y - 1.6f) / (eye.y - hero.y));
        Vector3 at = eye + (hero - eye) * t;
        at.y = 0.0f;
        return at;
    }
};

// A unit on the line from the camera to the hero brings his outline up, at his place on the
// screen; the same unit beside the line, or behind him, does not.
TEST_F(HeroSilhouetteTest, AUnitBetweenTheCameraAndTheHeroShowsHisOutline) {
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 5.0));
    Still(&ThePlayer());
    RunSeconds(1.0);
    EXPECT_FALSE(Silhouette().Covered());
    EXPECT_EQ(Silhouette().Alpha(), 0.0f);

    Dunvarra::Battle::Unit& brute = Still(BattleManager().CreateEnemy("E_Tanker", OnTheLine(), false));
    // The camera reframes the fight with an enemy in it: the brute is kept on the line.
    for (int frame = 0; frame < 30; ++frame) {
        brute.MoveToDest(OnTheLine());
        RunFrame();
    }
    EXPECT_TRUE(Silhouette().Covered());
    EXPECT_EQ(Silhouette().Alpha(), 1.0f);
    // Over the hero: the outline's centre is near his middle on the screen (halfway between his
    // feet and head as projected, which perspective puts a few pixels off his middle).
    const auto* outline = Silhouette().GetGameObject().GetTransform().Find("Outline");
    const auto corners =
        outline->GetGameObject().GetComponent<Engine::UI::RectTransform>()->GetWorldCorners();
    const Vector3 screen = BattleManager().MainCam()->WorldToScreenPoint(
        ThePlayer().GetTransform().Position() +
        Vector3(0.0f, BattleUI_HeroSilhouette::HeroHeight * 0.5f, 0.0f));
    EXPECT_NEAR((corners[0].x + corners[2].x) * 0.5f, screen.x, 4.0f);
    EXPECT_NEAR((corners[0].y + corners[2].y) * 0.5f, screen.y, 12.0f);

    brute.MoveToDest(OnTheLine() + Vector3(4.0f, 0.0f, 0.0f));
    RunSeconds(0.5);
    EXPECT_FALSE(Silhouette().Covered());
    EXPECT_EQ(Silhouette().Alpha(), 0.0f);
    brute.MoveToDest(ThePlayer().GetTransform().Position() + Vector3(0.0f, 0.0f, 2.0f));
    RunFrames(2);
    EXPECT_FALSE(Silhouette().Covered()) << "a unit behind the hero covers nothing of him";
}

}  // namespace
