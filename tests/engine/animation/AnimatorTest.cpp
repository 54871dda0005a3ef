/*
 * Each test drives the animator of the shared fixture and reads back the state of a layer, the
 * parameters, the captured log or the events its catcher stored. Time moves in two ways: Advance
 * takes seconds directly, while RunFrames steps whole frames, which the expected values count as
 * 1/60 s each. Normalized times are in clip lengths, so the same number of seconds gives different
 * results on the 0.5 s and 1 s clips. The table tests call SetUp again for each case, which
 * replaces the unit, so that no state, parameter or event carries over.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/animation/AnimatorFixture.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/RuntimeAnimatorController.h"

using namespace Engine;

namespace {

class AnimatorTest : public AnimatorTesting::AnimatorFixture {};

TEST(AnimatorHashTest, StringToHashIsTheStandardCrc32AndUsableAtCompileTime) {
    // 0xCBF43926 is the published CRC-32 check value for the digits 1 to 9. It lies above the int
    // range, so the cast gives a negative number; hashes must be compared as int and not assumed
    // positive. A static_assert also stops the build if StringToHash can no longer run at compile
    // time.
    static_assert(Animator::StringToHash("123456789") == static_cast<int>(0xCBF43926u));
    static_assert(Animator::StringToHash("") == 0);
    EXPECT_NE(Animator::StringToHash("Attack"), Animator::StringToHash("Attack2"));
}

TEST_F(AnimatorTest, StartsInDefaultStatesAndPlaysByNameHashOrFullPath) {
    // Nothing has been played yet, so each layer is in the state that was added to it first: Idle
    // and Empty.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Empty"));
    EXPECT_EQ(animator->GetLayerIndex("State"), 1);

    animator->Play(Animator::StringToHash("State.Spin"), -1, 0.5f);  // -1: the layer that has it
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Spin"));
    EXPECT_FLOAT_EQ(StateTime(1), 0.5f);

    // Spin lasts 1 s, so 0.25 s adds 0.25 to the 0.5 it started from. The next Play gives no time
    // and must leave that 0.75 alone.
    animator->Advance(0.25f);
    animator->Play("Spin", 1);  // the playing state goes on
    EXPECT_FLOAT_EQ(StateTime(1), 0.75f);
    animator->Play("Spin", 1, 0.0f);  // an explicit time restarts
    EXPECT_FLOAT_EQ(StateTime(1), 0.0f);

    TestSupport::LogCapture log;
    // A failed Play changes nothing: the layer stays in Spin, and the only trace is the log entry.
    animator->Play("Nope", 1, 0.0f);
    EXPECT_TRUE(log.Contains("'Nope' could not be found"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Spin"));
}

// During a blend the old state stays current and the target is reported as next; the target
// becomes current only when the blend ends. Both durations are checked shortly before and shortly
// after their end, so rounding in the frame sum cannot decide the result.
TEST_F(AnimatorTest, CrossFadeBlendsThenReachesTheTarget) {
    struct Case {
        const char* name;
        bool fixed;
        float duration;
        int framesInTransition;  // still blending after these
        int framesDone;          // arrived after these
    };
    // At 60 frames a second 0.1 s is 6 frames, between 4 and 8, and 0.5 s is 30 frames, between 27
    // and 33.
    const Case cases[] = {
        {"fixed 0.1 s", true, 0.1f, 4, 8},
        {"half of the 1 s Idle clip", false, 0.5f, 27, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.fixed) {
            animator->CrossFadeInFixedTime("Move", c.duration, 0, 0.5f);
        } else {
            // Here the duration is a share of the clip being left. Half of Idle is 0.5 s; half of
            // the 0.5 s Run clip would be 15 frames, and the check after 27 frames would fail.
            animator->CrossFade("Move", c.duration, 0, 0.5f);
        }
        EXPECT_TRUE(animator->IsInTransition(0));
        EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Move"));
        EXPECT_FLOAT_EQ(animator->GetNextAnimatorStateInfo(0).NormalizedTime(), 0.5f);
        RunFrames(c.framesInTransition);
        EXPECT_TRUE(animator->IsInTransition(0));
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "current is the state left";
        RunFrames(c.framesDone - c.framesInTransition);
        EXPECT_FALSE(animator->IsInTransition(0));
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Move"));
        // Move starts at 0.5 and gains a full pass every 0.5 s. After 8 frames that is 0.5 +
        // 8/60/0.5, about 0.767, and after 33 frames 1.6: the time of a looping state keeps
        // counting past 1.
        EXPECT_NEAR(StateTime(0), 0.5f + static_cast<float>(c.framesDone) / 60.0f / 0.5f, 1e-3f)
            << "the target ran while blending";
        // With no blend running there is no next state, and its info has a name hash of 0.
        EXPECT_EQ(animator->GetNextAnimatorStateInfo(0).ShortNameHash(), 0);
    }
}

TEST_F(AnimatorTest, PlaybackRateIsAnimatorSpeedTimesStateSpeedTimesParameter) {
    struct Case {
        const char* name;
        const char* state;
        float animatorSpeed;
        float moveSpeed;
        float timeScale;
        int layer;
        float expectedTime;  // after one second of frames
        int ticks;           // "Tick" events at 0.25 of each pass of Spin
    };
    // The expected time is the product of the rates divided by the clip length, for one second.
    // Move at parameter 0.5 gives 1 * 0.5 / 0.5 = 1 pass. At rate 2 Spin passes 0.25 and 1.25,
    // hence two ticks; at half time scale it gets to 0.5, hence one.
    const Case cases[] = {
        {"speed 0 stops", "Spin", 0.0f, 1.0f, 1.0f, 1, 0.0f, 0},
        {"speed 2 doubles", "Spin", 2.0f, 1.0f, 1.0f, 1, 2.0f, 2},
        {"state speed 2", "Fast", 1.0f, 1.0f, 1.0f, 1, 2.0f, 2},
        {"negative counts as 0", "Spin", -1.0f, 1.0f, 1.0f, 1, 0.0f, 0},
        {"speed parameter 0.5 on a 0.5 s clip", "Move", 1.0f, 0.5f, 1.0f, 0, 1.0f, 0},
        {"half time scale", "Spin", 1.0f, 1.0f, 0.5f, 1, 0.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Time::SetTimeScale(c.timeScale);
        animator->SetSpeed(c.animatorSpeed);
        animator->SetFloat("MoveSpeed", c.moveSpeed);
        // Layer -1 picks the layer that owns the state, so one call serves Move on layer 0 and
        // Spin and Fast on layer 1.
        animator->Play(c.state, -1, 0.0f);
        RunFrames(60);
        EXPECT_NEAR(StateTime(c.layer), c.expectedTime, 1e-3f);
        EXPECT_EQ(catcher->Count("Tick"), c.ticks) << "events follow the rate";
    }
}

TEST_F(AnimatorTest, ParametersStartAtDefaultsAndRejectUnknownNamesAndTypes) {
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 1.0f);
    EXPECT_FALSE(animator->GetBool("IsOpen"));
    animator->SetFloat(Animator::StringToHash("MoveSpeed"), 0.3f);
    animator->SetBool("IsOpen", true);
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 0.3f);
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("IsOpen")));

    // Each of the next four calls to the animator adds one entry: a write and a read of an unknown
    // name, then a read and a write with the wrong type. Rejected reads return 0 or false, and
    // rejected writes leave the stored 0.3 as it was.
    TestSupport::LogCapture log;
    animator->SetFloat("Missing", 2.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Missing"), 0.0f);
    EXPECT_FALSE(animator->GetBool("MoveSpeed")) << "a float is not a bool";
    animator->SetBool("MoveSpeed", true);
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 0.3f);
    EXPECT_EQ(log.entries.size(), 4u);
    EXPECT_TRUE(log.Contains("no float parameter 'Missing'"));

    // Rebind puts the parameters back to the defaults declared in the controller, not to the last
    // values set.
    animator->Rebind();
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 1.0f);
    EXPECT_FALSE(animator->GetBool("IsOpen"));
}

TEST_F(AnimatorTest, OverrideSetReplacesClipLengthsAndEventsAndSwapsInPlace) {
    auto base = AnimatorTesting::MakeUnitController();
    auto shotgun = std::make_shared<AnimatorOverrideController>(base);
    shotgun->SetClip("Attack", {"Attack_ShotGun", 2.0f, false, {AnimationEvent{0.25f, "Fire", 0.0f, 7, ""}}});
    RuntimeAnimatorController::Register("Animations/Units/Player", base);
    RuntimeAnimatorController::Register("Animations/Weapons/ShotGun", shotgun);
    // The unit is rebuilt on the same base object that the override wraps. State survives a swap
    // only between controllers that share one definition, so the controller from SetUp would not
    // do here.
    MakeUnit(RuntimeAnimatorController::Load("Animations/Units/Player"));

    animator->Play("Attack", 1, 0.0f);
    animator->SetFloat("MoveSpeed", 0.7f);
    // 0.1 s of the 0.5 s clip is 0.2, before its first event at 0.5, so nothing has fired when the
    // set is swapped.
    animator->Advance(0.1f);
    animator->SetController(RuntimeAnimatorController::Load("Animations/Weapons/ShotGun"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Attack")) << "same definition: state kept";
    // The swap keeps the normalized time, not the seconds: 0.2 now means 0.4 s into the 2 s clip.
    // The next 0.2 s adds 0.1 and crosses the event at 0.25.
    EXPECT_FLOAT_EQ(StateTime(1), 0.2f);
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 0.7f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).Length(), 2.0f);
    animator->Advance(0.2f);  // the 2 s clip reaches 0.3: its own event at 0.25 fires
    ASSERT_EQ(catcher->fired.size(), 1u);
    EXPECT_EQ(catcher->fired[0].intParameter, 7);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).Length(), 1.0f) << "other clips from the base";

    animator->SetController(base);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).Length(), 0.5f);

    // This controller has the same content but is a separate object, and that is enough to reset
    // both states and parameters.
    animator->SetController(AnimatorTesting::MakeUnitController());  // another definition starts over
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Empty"));
    EXPECT_FLOAT_EQ(animator->GetFloat("MoveSpeed"), 1.0f);

    TestSupport::LogCapture log;
    EXPECT_EQ(RuntimeAnimatorController::Load("Animations/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Animations/Missing"));
}

}  // namespace
