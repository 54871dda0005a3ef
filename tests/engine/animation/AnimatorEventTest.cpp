/*
 * Checks when animation events reach the Catcher while an animator plays, cross-fades or is
 * stopped. The tests start a state on layer 1, move time on with Advance or whole frames, and
 * count the events caught. Events are delivered during an advance, so a handler may change the
 * animator in the middle of it, and several tests depend on what happens then.
 */
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "engine/animation/AnimatorFixture.h"

using namespace Engine;
using AnimatorTesting::Catcher;

namespace {

class AnimatorEventTest : public AnimatorTesting::AnimatorFixture {};

// The upper bound for lateness: an event is delivered by the frame that crosses it, so it is less
// than one frame late.
constexpr float Frame = 1.0f / 60.0f;

TEST_F(AnimatorEventTest, LoopingEventFiresOncePerPassAtItsTime) {
    animator->Play("Spin", 1, 0.0f);
    RunFrames(180);
    ASSERT_EQ(catcher->Count("Tick"), 3);
    for (int pass = 0; pass < 3; ++pass) {
        // Delivered in the advance that crosses pass + 0.25, so within one frame after it.
        const float late =
            catcher->fired[static_cast<std::size_t>(pass)].stateTime - (static_cast<float>(pass) + 0.25f);
        EXPECT_GE(late, 0.0f);
        EXPECT_LT(late, Frame);
    }
    EXPECT_NEAR(StateTime(1), 3.0f, 1e-3f) << "normalized time keeps growing past 1";
}

// Both events lie within a single step, so their order must come from their times and not from
// separate frames.
TEST_F(AnimatorEventTest, OneShotEventsFireOnceInTimeOrderAndNeverAgain) {
    animator->Play("Attack", 1, 0.0f);
    animator->Advance(0.2f);
    EXPECT_TRUE(catcher->fired.empty());
    animator->Advance(5.0f);  // one long step crosses both events, then far past the end
    ASSERT_EQ(catcher->fired.size(), 2u);
    EXPECT_EQ(catcher->fired[0].name, "Fire");
    EXPECT_EQ(catcher->fired[0].intParameter, 1);
    EXPECT_EQ(catcher->fired[1].name, "EndSkill");
    RunFrames(120);
    EXPECT_EQ(catcher->fired.size(), 2u);
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(1).Loop());
    // Normalized time is not clamped at the end of a clip that does not loop, so a large value
    // must not make its events fire again.
    EXPECT_GT(StateTime(1), 10.0f);
}

TEST_F(AnimatorEventTest, StateLeftBehindFiresNothingMore) {
    // A cross-fade away: the old state still advances past "Fire" while it fades out.
    animator->Play("Attack", 1, 0.0f);
    animator->Advance(0.2f);
    animator->CrossFade("Empty", 1.0f, 1);
    // At 60 fps this covers the whole fade of one second, so the old state has had its full chance
    // to fire.
    RunFrames(60);
    EXPECT_EQ(catcher->Count("Fire"), 0);
    EXPECT_FALSE(animator->IsInTransition(1));

    // A handler that changes state cuts off the rest of the same advance.
    catcher->onEvent = [this](const AnimationEvent& event) {
        // Runs inside the advance that delivers "Fire". "EndSkill" lies in the same step of 1 s,
        // so it would follow if the state were not replaced.
        if (event.functionName == "Fire") animator->Play("Empty", 1, 0.0f);
    };
    animator->Play("Attack", 1, 0.0f);
    animator->Advance(1.0f);
    EXPECT_EQ(catcher->Count("Fire"), 1);
    EXPECT_EQ(catcher->Count("EndSkill"), 0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Empty"));
}

TEST_F(AnimatorEventTest, CrossFadeToThePlayingStateRestartsItsEvents) {
    // A repeated basic attack: each restart must fire its bullet again.
    animator->Play("Attack", 1, 0.0f);
    for (int attack = 1; attack <= 3; ++attack) {
        // Each step reaches "Fire" in the restarted state. The copy that is fading out adds none,
        // so the count rises by exactly one per attack.
        animator->Advance(0.3f);
        EXPECT_EQ(catcher->Count("Fire"), attack);
        animator->CrossFade("Attack", 0.1f, 1, 0.0f);
    }
}

// The starting point belongs to the first advance. If an advance left out its own start, an event
// placed there would be lost.
TEST_F(AnimatorEventTest, EventAtTheStartTimeFiresOnTheFirstAdvance) {
    animator->Play("Attack", 1, 0.5f);
    EXPECT_TRUE(catcher->fired.empty()) << "Play itself fires nothing";
    RunFrame();
    EXPECT_EQ(catcher->Count("Fire"), 1);
}

TEST_F(AnimatorEventTest, EventsReachEveryReceiverAndUnhandledOnesAreReported) {
    auto controller = AnimatorTesting::MakeUnitController();
    // Gives "Spin" a single event that Catcher does not handle. The unit is then built again from
    // this controller, before the second receiver is added to it.
    controller->AddClip({"Spin", 1.0f, true, {AnimationEvent{0.5f, "Unknown", 0.0f, 0, ""}}});
    MakeUnit(controller);
    Catcher& second = animator->GetGameObject().AddComponent<Catcher>();
    TestSupport::LogCapture log;
    animator->Play("Spin", 1, 0.0f);
    animator->Advance(0.6f);
    EXPECT_TRUE(log.Contains("AnimationEvent 'Unknown'")) << "no receiver knows it";

    animator->Play("Attack", 1, 0.0f);
    // Removes the report about "Unknown", so the final check concerns "Attack" alone.
    log.entries.clear();
    animator->Advance(0.3f);
    EXPECT_EQ(catcher->Count("Fire"), 1);
    EXPECT_EQ(second.Count("Fire"), 1);
    EXPECT_TRUE(log.entries.empty());
}

// A step of 3 s would cross the tick at 0.25, 1.25 and 2.25. Disabling in the first handler has to
// drop the other two, and the frames run afterwards must not deliver them late.
TEST_F(AnimatorEventTest, DisablingTheAnimatorInAHandlerStopsTheAdvance) {
    catcher->onEvent = [this](const AnimationEvent&) { animator->SetEnabled(false); };
    animator->Play("Spin", 1, 0.0f);
    animator->Advance(3.0f);
    EXPECT_EQ(catcher->Count("Tick"), 1);
    RunFrames(60);
    EXPECT_EQ(catcher->Count("Tick"), 1);
}

}  // namespace
