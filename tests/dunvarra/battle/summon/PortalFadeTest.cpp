// The portal's frame gives way to the hero (content/battle/PortalFrameFade), in the real scene.
#include <gtest/gtest.h>

#include "content/battle/PortalFrameFade.h"
#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/summon/BattleEnemySummonManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "engine/GameObject.h"
#include "engine/ShapeRenderer.h"
#include "engine/Transform.h"
#include "support/BattleFixture.h"

namespace {

using Content::Battle::PortalFrameFade;

class PortalFadeTest : public TestSupport::BattleFixture {
protected:
    PortalFrameFade& Fade() const {
        Engine::Transform* portal = SummonManager().PortalAnchor()->Find("Portal_Red");
        return *portal->GetGameObject().GetComponent<PortalFrameFade>();
    }
    bool FrameDrawn() const {
        const Engine::Transform* lintel = SummonManager().PortalAnchor()->Find("Portal_Red/Lintel");
        return lintel->GetGameObject().GetComponent<Engine::ShapeRenderer>()->IsDrawn();
    }
    // The player stands `ahead` units down the lane from the portal (negative: before it), and
    // the camera has followed.
    void StandAtPortal(float ahead) {
        const Engine::Vector3 portal = SummonManager().PortalAnchor()->Position();
        ThePlayer().MoveToDest({portal.x, 0.0f, portal.z + ahead});
        RunSeconds(1.0);
    }
};

TEST_F(PortalFadeTest, TheFrameGivesWayWhenItCoversTheHeroOrNothingComesOut) {
    Manager::SetCurStage(2);
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 5.0));
    if (ThePlayer().AI() != nullptr) ThePlayer().AI()->RestAI(9999.0f);
    StandAtPortal(-6.0f);
    EXPECT_FALSE(Fade().Occludes());
    EXPECT_EQ(Fade().Alpha(), 1.0f);
    EXPECT_TRUE(FrameDrawn()) << "open, in front of the hero: the frame shows";

    StandAtPortal(3.0f);  // past the gate: the camera behind him looks through the frame
    EXPECT_TRUE(Fade().Occludes());
    EXPECT_EQ(Fade().Alpha(), 0.0f);
    EXPECT_FALSE(FrameDrawn()) << "the frame is not drawn between the camera and the hero";

    StandAtPortal(-6.0f);
    EXPECT_EQ(Fade().Alpha(), 1.0f);
    EXPECT_TRUE(FrameDrawn());

    SummonManager().StopEnemySummoning();
    RunSeconds(1.0);
    EXPECT_FALSE(SummonManager().IsPortalOpen());
    EXPECT_FALSE(FrameDrawn()) << "nothing comes out: the frame goes";
}

}  // namespace
