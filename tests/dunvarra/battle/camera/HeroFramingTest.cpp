#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_Bottom.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/ui/BattleUI_Upgrade.h"
#include "engine/Camera.h"
#include "engine/Transform.h"
#include "support/BattleFixture.h"

namespace {

using Engine::Vector3;

class HeroFramingTest : public TestSupport::BattleFixture {
protected:
    // The share of the screen's height the hero (2.3 units tall) takes now.
    float HeroScreenShare() const {
        const Engine::Camera& camera = *BattleManager().MainCam();
        const Vector3 feet = ThePlayer().GetTransform().Position();
        const Vector3 low = camera.WorldToScreenPoint(feet);
        const Vector3 high = camera.WorldToScreenPoint(feet + Vector3(0.0f, 2.3f, 0.0f));
        return std::abs(high.y - low.y) / static_cast<float>(camera.PixelHeight());
    }
    // The most of the screen's height the hero took over `seconds`, checked after every frame.
    float MostShare(double seconds) {
        float most = 0.0f;
        RunUntil(
            [&] {
                most = std::max(most, HeroScreenShare());
                return false;
            },
            seconds);
        return most;
    }
};

// The close intro shot of a stage start, the fight, and the level purchase's close view of the
// hero: he never stands taller than 40% of the screen (before the bound the intro took 43% and the
// level purchase's view two thirds).
TEST_F(HeroFramingTest, TheHeroNeverFillsTheScreen) {
    constexpr float Bound = 0.4f;
    const float intro = MostShare(4.0);
    EXPECT_LE(intro, Bound) << "the stage start's close shot";
    EXPECT_GT(intro, 0.2f) << "still a close shot";
    EXPECT_LE(MostShare(2.0), Bound) << "the fight";
    Dunvarra::UI::BattleUI_Upgrade* panel =
        Hud().BottomUI() != nullptr ? Hud().BottomUI()->UpgradeUI() : nullptr;
    ASSERT_NE(panel, nullptr);
    panel->Show();
    panel->ShowContents_Upgrade();
    EXPECT_LE(MostShare(3.0), Bound) << "the level purchase's view";
}

}  // namespace
