#include "dunvarra/battle/camera/BattleCameraManager.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/camera/Tracker.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/summon/BattleEnemySummonManager.h"
#include "dunvarra/battle/summon/BattleSummonAlignManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "support/BattleFixture.h"

namespace {

using Dunvarra::Battle::BattleCameraManager;
using Dunvarra::Battle::E_CameraViewMode;
using Dunvarra::Battle::TimeManager;
using Dunvarra::Battle::Tracker;
using Engine::Vector3;

constexpr float Near = 1e-3f;
// A blend ends on the frame its 0.5 s are full, or one frame later as the float sum falls.
constexpr double BlendSlack = 1.5 / 60.0;

struct Framing {
    float radius;
    float azimuth;
    float elevation;
    Vector3 offset;
};

class BattleCameraManagerTest : public TestSupport::BattleFixture {
protected:
    BattleCameraManager& Camera() const { return *BattleManager().CameraManager(); }
    Tracker& Rig() const { return *BattleManager().Tracker(); }
    float PlayerZ() const { return ThePlayer().GetTransform().Position().z; }

    Framing StartFraming() const {
        return {Camera().StartCamRadius(), Camera().StartCamAzimuth(), Camera().StartCamElevation(),
                Camera().StartBeginPos()};
    }

    void ExpectFraming(const Framing& expected, const std::string& where) const {
        EXPECT_NEAR(Rig().Radius(), expected.radius, Near) << where;
        EXPECT_NEAR(Rig().Azimuth(), expected.azimuth, Near) << where;
        EXPECT_NEAR(Rig().Elevation(), expected.elevation, Near) << where;
        EXPECT_NEAR(Rig().BeginOffset().x, expected.offset.x, Near) << where;
        EXPECT_NEAR(Rig().BeginOffset().y, expected.offset.y, Near) << where;
        EXPECT_NEAR(Rig().BeginOffset().z, expected.offset.z, Near) << where;
    }

    /// The fight has begun on an empty field with no more waves to come, and the blend into it
    /// is over: the normal framing is the start framing.
    void FightOnAnEmptyField() {
        ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 10.0));
        SummonManager().StopEnemySummoning();
        RunSeconds(0.6);
        ASSERT_EQ(BattleManager().EnemyCount(), 0);
        ASSERT_FALSE(Camera().IsBlending());
    }

    /// Engine seconds until the running blend is over.
    double BlendLength() {
        const double begin = Engine::Time::UnscaledTime();
        EXPECT_TRUE(RunUntil([this] { return !Camera().IsBlending(); }, 3.0));
        return Engine::Time::UnscaledTime() - begin;
    }

    // The rig sits where its values put it, rather than easing toward there.
    void ExpectRigOnItsOrbit(float tolerance, const std::string& where) const {
        const Vector3 orbit = Rig().CalculateTrackingInfo().second;
        EXPECT_LT(glm::length(Rig().GetTransform().Position() - orbit), tolerance) << where;
    }
};

// The close intro shot holds still on the player the whole time the stage starts, and the blend
// out of it leaves the camera at the fight's framing within half a second, not gliding there.
TEST_F(BattleCameraManagerTest, IntroShotHoldsAndBlendsIntoTheFight) {
    const Framing intro{5.8f, 148.0f, 68.0f, {0.0f, 0.54f, 0.0f}};
    ASSERT_EQ(BattleManager().Phase(), Phase::BATTLE_STARTING);
    int frames = 0;
    while (BattleManager().Phase() == Phase::BATTLE_STARTING && frames++ < 600) {
        EXPECT_EQ(Camera().ViewMode(), E_CameraViewMode::Battle_Start);
        ExpectFraming(intro, "intro, frame " + std::to_string(frames));
        EXPECT_TRUE(Rig().Immediately());
        ExpectRigOnItsOrbit(Near, "intro, frame " + std::to_string(frames));
        RunFrame();
    }
    ASSERT_EQ(BattleManager().Phase(), Phase::BATTLE);
    EXPECT_EQ(Camera().ViewMode(), E_CameraViewMode::Battle_Normal);
    ASSERT_TRUE(Camera().IsBlending());

    // Halfway, every value is halfway; the portal and the first wave do not reframe meanwhile.
    RunSeconds(0.25);
    const Framing start = StartFraming();
    const float half = 0.5f;
    const float slack = 1.0f / 30.0f;  // one frame of the blend's 30
    EXPECT_NEAR(Rig().Radius(), intro.radius + (start.radius - intro.radius) * half,
                std::abs(start.radius - intro.radius) * slack);
    EXPECT_NEAR(Rig().Azimuth(), intro.azimuth + (start.azimuth - intro.azimuth) * half,
                std::abs(start.azimuth - intro.azimuth) * slack);
    EXPECT_TRUE(Rig().Immediately());
    ExpectRigOnItsOrbit(Near, "halfway through the blend");

    ASSERT_TRUE(RunUntil([this] { return !Camera().IsBlending(); }, 0.3));
    EXPECT_FALSE(Rig().Immediately());
    // Within the last step of the blend (5 degrees round at radius 14), not the whole way round.
    ExpectRigOnItsOrbit(1.5f, "the blend over");
    // Then the framing takes over: waves are coming out of the portal ahead.
    RunFrame();
    EXPECT_GT(Rig().BeginOffset().z, 0.0f) << "the look point leans toward the portal";
    EXPECT_LE(Rig().BeginOffset().z, 2.5f);
}

// Every mode's framing, whether the change into it and back to the fight blends, and that a
// blend takes half a second whatever the camera left.
TEST_F(BattleCameraManagerTest, ModesAndTheirBlends) {
    FightOnAnEmptyField();
    const Framing start = StartFraming();
    struct Case {
        E_CameraViewMode mode;
        Framing framing;
        bool blendsIn;
        bool blendsBack;
    };
    const Case cases[] = {
        {E_CameraViewMode::PlayerDetailView, {4.5f, 0.0f, 63.0f, {0.0f, 0.47f, 0.0f}}, true, true},
        {E_CameraViewMode::Battle_Start, {5.8f, 148.0f, 68.0f, {0.0f, 0.54f, 0.0f}}, false, true},
        {E_CameraViewMode::Battle_VictoryFocus,
         {start.radius, start.azimuth, start.elevation, Vector3(0.0f)},
         false,
         false},
        {E_CameraViewMode::None, start, false, false},
    };
    for (const Case& c : cases) {
        const std::string name = "mode " + std::to_string(static_cast<int>(c.mode));
        Camera().SetViewMode(c.mode);
        EXPECT_EQ(Camera().ViewMode(), c.mode) << name;
        EXPECT_EQ(Camera().IsBlending(), c.blendsIn) << name;
        if (c.blendsIn) {
            EXPECT_NEAR(BlendLength(), 0.5, BlendSlack) << name;
        }
        ExpectFraming(c.framing, name);
        if (c.mode == E_CameraViewMode::PlayerDetailView) {
            EXPECT_NEAR(ThePlayer().LookVector().z, -1.0f, Near) << "the player faces the camera";
        }

        Camera().SetViewMode(E_CameraViewMode::Battle_Normal);
        EXPECT_EQ(Camera().IsBlending(), c.blendsBack) << name << " back to the fight";
        if (c.blendsBack) {
            EXPECT_NEAR(BlendLength(), 0.5, BlendSlack) << name << " back to the fight";
        }
        ExpectFraming(start, name + " back to the fight");
        EXPECT_FALSE(Rig().Immediately()) << name;
    }
}

// Turning back half way: the blend under way stops where it got to and the new one starts from
// there, so the camera neither jumps nor has two blends pulling at it.
TEST_F(BattleCameraManagerTest, ABlendCutShortGoesOnFromWhereItGot) {
    FightOnAnEmptyField();
    const Framing start = StartFraming();
    Camera().SetViewMode(E_CameraViewMode::PlayerDetailView);
    RunSeconds(0.25);
    const float reached = Rig().Radius();
    ASSERT_LT(reached, start.radius - 1.0f);
    ASSERT_GT(reached, 4.5f + 1.0f);
    Camera().SetViewMode(E_CameraViewMode::Battle_Normal);
    EXPECT_NEAR(Rig().Radius(), reached, Near) << "no jump";
    RunSeconds(0.25);
    EXPECT_NEAR(Rig().Radius(), reached + (start.radius - reached) * 0.5f,
                (start.radius - reached) / 30.0f + Near)
        << "half way back, not pulled toward the detail view";
    // Past the moment the first blend would have ended (and let the tracker ease again).
    RunSeconds(0.15);
    EXPECT_TRUE(Rig().Immediately());
    EXPECT_NEAR(BlendLength(), 0.1, BlendSlack);
    ExpectFraming(start, "back at the fight");
}

// The blends count engine time: a battle slowed to a crawl or stopped outright does not slow them.
TEST_F(BattleCameraManagerTest, BlendsKeepTheirLengthUnderSlowAndStopMotion) {
    FightOnAnEmptyField();
    enum class Motion { None, Slow, Stop };
    for (const Motion motion : {Motion::None, Motion::Slow, Motion::Stop}) {
        if (motion == Motion::Slow) TimeManager::StartSlowMotion(10.0f, 0.05f);
        if (motion == Motion::Stop) TimeManager::StartStopMotion(10.0f);
        const std::string name = "motion " + std::to_string(static_cast<int>(motion));
        Camera().SetViewMode(E_CameraViewMode::PlayerDetailView);
        EXPECT_NEAR(BlendLength(), 0.5, BlendSlack) << name;
        Camera().SetViewMode(E_CameraViewMode::Battle_Normal);
        EXPECT_NEAR(BlendLength(), 0.5, BlendSlack) << name;
        TimeManager::Reset();
    }
}

// The framing of a fight, with a start radius of 10 and a start look 1 unit ahead; enemies and
// the portal are placed by their z relative to the player's.
TEST_F(BattleCameraManagerTest, FramesThePlayerTheEnemiesAndThePortal) {
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 10.0));
    SummonManager().StopEnemySummoning();
    Rig().SetRadius(10.0f);
    Rig().SetBeginOffset({0.0f, 0.0f, 1.0f});
    Camera().Init(&ThePlayer());

    struct Case {
        const char* name;
        std::vector<float> enemies;
        bool summoning;
        float portal;
        float radius;
        float lean;
    };
    const Case cases[] = {
        {"nobody, no waves: the start framing", {}, false, 0.0f, 10.0f, 1.0f},
        {"3 and 21 ahead: widest, leaning the most", {3.0f, 21.0f}, false, 0.0f, 15.0f, 2.5f},
        {"one close ahead", {4.0f}, false, 0.0f, 14.0f, 2.0f},
        {"a crowd behind", {-6.0f, -6.0f}, false, 0.0f, 15.0f, -2.5f},
        {"one on each side: no lean", {-1.0f, 1.0f}, false, 0.0f, 11.0f, 0.0f},
        {"an empty field while waves come", {}, true, 3.0f, 13.0f, 1.5f},
        {"the portal counts like one more enemy", {2.0f}, true, 4.0f, 14.0f, 2.0f},
        {"the portal is left out once the waves stop", {2.0f}, false, 4.0f, 12.0f, 1.0f},
    };
    for (const Case& c : cases) {
        BattleManager().ReleaseAllEnemies();
        const float pz = PlayerZ();
        for (const float z : c.enemies)
            ASSERT_NE(BattleManager().CreateEnemy("E_Melee", {2.0f, 0.0f, pz + z}, false), nullptr) << c.name;
        if (c.summoning) SummonManager().ReStartEnemySummoning();
        SummonManager().PortalAnchor()->SetPosition({0.0f, 0.0f, pz + c.portal});
        Camera().UpdateCamDistance_WithEnemy();
        EXPECT_NEAR(Rig().Radius(), c.radius, Near) << c.name;
        EXPECT_NEAR(Rig().BeginOffset().z, c.lean, Near) << c.name;
        EXPECT_NEAR(Rig().BeginOffset().y, 0.0f, Near) << c.name;
        SummonManager().StopEnemySummoning();
    }
}

// The winning hit: the camera looks at the last enemy hit for 2 s of engine time, though the win
// slows the battle to a tenth, then comes back to the player and the fight's framing at once.
TEST_F(BattleCameraManagerTest, VictoryFocusLastsTwoEngineSeconds) {
    FightOnAnEmptyField();
    Dunvarra::Battle::Unit* last =
        BattleManager().CreateEnemy("E_Melee", {0.0f, 0.0f, PlayerZ() + 6.0f}, false);
    ASSERT_NE(last, nullptr);
    BattleManager().StageClear(last);
    ASSERT_EQ(BattleManager().Phase(), Phase::BATTLE_WIN);
    EXPECT_LT(TimeManager::TimeScale(), 1.0f) << "the win slows the battle";
    EXPECT_EQ(Camera().ViewMode(), E_CameraViewMode::Battle_VictoryFocus);
    EXPECT_EQ(Rig().Target(), &last->GetTransform());
    const Framing start = StartFraming();
    ExpectFraming({start.radius, start.azimuth, start.elevation, Vector3(0.0f)}, "the focus");

    RunSeconds(1.9);
    EXPECT_EQ(Rig().Target(), &last->GetTransform()) << "still focused at 1.9 s";
    RunSeconds(0.15);
    EXPECT_EQ(Rig().Target(), &ThePlayer().GetTransform()) << "back on the player after 2 s";
    EXPECT_EQ(Camera().ViewMode(), E_CameraViewMode::Battle_Normal);
    EXPECT_FALSE(Camera().IsBlending()) << "back from a focus at once";
    EXPECT_EQ(_log.CountErrors(), 0);
}

}  // namespace
