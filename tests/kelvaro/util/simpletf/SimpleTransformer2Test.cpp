/*
 * Drives the tweening component by whole frames and checks where the target stands after each
 * stretch. Every test starts with both poses and both curves registered and a completion counter
 * at zero; durations are multiples of 1/64 s, so the expected progress is simply frames run over
 * frames in total. Covered are moves with fixed, moving and overshooting ends, starts that are
 * refused, shakes, and Bezier paths on frame or physics steps. Refused starts still call back, so
 * the counter is checked there too.
 */
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "kelvaro/util/simpletf/PoseFixture.h"
#include "kelvaro/util/simpletf/SimpleTransformer2.h"

using namespace Engine;
using Kelvaro::Util::SimpleTF::SimpleTransformer2;
using EOption = SimpleTransformer2::EOption;
using EUpdateOption = SimpleTransformer2::EUpdateOption;
using PoseTesting::ExpectNear;

namespace {

class SimpleTransformer2Test : public PoseTesting::PoseFixture {
protected:
    // The base goes first: host and the poses exist only after it has run.
    void SetUp() override {
        PoseFixture::SetUp();
        tweener = &host->AddComponent<SimpleTransformer2>();
        tweener->SetInfos(Poses());
        tweener->SetCurves(Curves());
    }
    // The callback writes to the fixture, so it must not outlive the test. Tests that start
    // several tweens set the counter back to 0 in between.
    SimpleTransformer2::DoneCallback CountDone() {
        return [this] { ++done; };
    }
    SimpleTransformer2* tweener = nullptr;
    int done = 0;
};

TEST_F(SimpleTransformer2Test, ZeroDurationLandsAndCallsBackAtOnceWithOnlyTheFlaggedParts) {
    const RoutineHandle handle =
        tweener->Change(target, EOption::Position | EOption::Scale, 0.0f, "A", "linear", CountDone(), true);
    // No frame has run yet: with zero duration the whole change happens inside the call, so there
    // is no routine left to wait for.
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(done, 1);
    ExpectNear(target->Position(), {1.0f, 2.0f, 3.0f});
    ExpectNear(target->LocalScale(), {2.0f, 2.0f, 2.0f});
    // Pose A is turned by 90 degrees, so a rotation copied by mistake would show here.
    ExpectNear(target->EulerAngles(), {0.0f, 0.0f, 0.0f});  // rotation was not flagged
}

TEST_F(SimpleTransformer2Test, ChangeFollowsAMovingEndPoseAndCallsBackOnceAtTheEnd) {
    // 0.5 s is 32 frames. With two keys the move begins at the first pose, wherever the target
    // was.
    tweener->Change(target, EOption::Position, 0.5f, "A", "B", "linear", CountDone(), true);
    ExpectNear(target->Position(), {1.0f, 2.0f, 3.0f});  // starts from the begin pose
    RunFrames(16);
    // Half of 32 frames, so the midpoint of (1, 2, 3) and (-4, 0, 0).
    ExpectNear(target->Position(), {-1.5f, 1.0f, 1.5f});
    b->GetTransform().SetPosition({-4.0f, 4.0f, 0.0f});
    RunFrame();  // 17/32 of the way to where B is now
    // The end pose is read anew in each frame and mixed with the begin pose by total progress, so
    // moving B shifts the whole remaining path rather than just the landing.
    ExpectNear(target->Position(),
               glm::mix(Vector3(1.0f, 2.0f, 3.0f), Vector3(-4.0f, 4.0f, 0.0f), 17.0f / 32.0f));
    // 17 + 14 = 31 frames: one short of the end, so the callback must still be waiting.
    RunFrames(14);
    EXPECT_EQ(done, 0);
    RunFrame();
    EXPECT_EQ(done, 1);
    ExpectNear(target->Position(), {-4.0f, 4.0f, 0.0f});
    // Extra frames show that a finished tween does not call back again.
    RunFrames(10);
    EXPECT_EQ(done, 1);
}

TEST_F(SimpleTransformer2Test, UnclampedChangeOvershootsAlongTheCurve) {
    const Vector3 start = target->Position();
    // With a single key the move starts from where the target stands; the last argument turns
    // clamping off.
    tweener->Change(target, EOption::Position, 0.5f, "B", "overshoot", CountDone(), false);
    RunFrames(24);  // three quarters: the curve gives 1.5
    // From x = 10 to -4 with factor 1.5: 10 - 14 * 1.5 = -11, well past B.
    ExpectNear(target->Position(), start + (b->GetTransform().Position() - start) * 1.5f);
    RunFrames(8);
    // The last frame lands on the pose itself, although the curve ends at 2, which would give x =
    // -18.
    ExpectNear(target->Position(), b->GetTransform().Position());
}

TEST_F(SimpleTransformer2Test, FailedStartsLogTheReasonCallBackAndReturnNoRoutine) {
    using Call =
        std::function<RoutineHandle(SimpleTransformer2&, Transform*, SimpleTransformer2::DoneCallback)>;
    struct Case {
        Call call;
        const char* message;
    };
    // Several cases hold more than one mistake on purpose. Since just one message is logged, they
    // fix the order of the checks: empty keys before lookups, then begin pose, end pose and curve.
    const Case cases[] = {
        {[](SimpleTransformer2& s, Transform*, auto cb) {
             return s.Change(nullptr, EOption::Position, 1, "A", "linear", cb);
         },
         "[SimpleTransformer2.Change] 타겟을 찾을 수 없습니다."},
        {[](SimpleTransformer2& s, Transform* t, auto cb) {
             return s.Change(t, EOption::Position, 1, "", "A", "linear", cb);
         },
         "[SimpleTransformer2.Change] 시작 정보의 키가 없습니다."},
        {[](SimpleTransformer2& s, Transform* t, auto cb) {
             return s.Change(t, EOption::Position, 1, "", "linear", cb);
         },
         "[SimpleTransformer2.Change] 끝 정보의 키가 없습니다."},
        {[](SimpleTransformer2& s, Transform* t, auto cb) {
             // The pose "Z" is unknown as well, yet the empty curve key is reported, so no lookup
             // comes before that check.
             return s.Change(t, EOption::Position, 1, "Z", "", cb);
         },
         "[SimpleTransformer2.Change] 커브 정보의 키가 없습니다."},
        {[](SimpleTransformer2& s, Transform* t, auto cb) {
             // All three keys are unknown; the begin pose is looked up first.
             return s.Change(t, EOption::Position, 1, "Y", "Z", "no", cb);
         },
         "[SimpleTransformer2.Change] 시작 정보를 찾을 수 없습니다. key: Y"},
        {[](SimpleTransformer2& s, Transform* t, auto cb) {
             return s.Change(t, EOption::Position, 1, "Z", "no", cb);
         },
         "[SimpleTransformer2.Change] 끝 정보를 찾을 수 없습니다. key: Z"},
        {[](SimpleTransformer2& s, Transform* t, auto cb) {
             return s.Change(t, EOption::Position, 1, "A", "no", cb);
         },
         "[SimpleTransformer2.Change] 커브 정보를 찾을 수 없습니다. key: no"},
        {[](SimpleTransformer2& s, Transform* t, auto cb) {
             // Pose and curve both exist, so the option value alone causes the refusal.
             return s.Change(t, EOption{8}, 1, "A", "linear", cb);
         },
         "[SimpleTransformer2.Change] 해당 옵션을 실행할 수 없습니다. option: 8"},
        {[](SimpleTransformer2& s, Transform* t, auto cb) {
             return s.ChangePositionBezier(t, EUpdateOption::Update, 1, "", "B", "linear", cb);
         },
         "[SimpleTransformer2.ChangeBezier] 중간 정보의 키가 없습니다."},
        {[](SimpleTransformer2& s, Transform* t, auto cb) {
             // The ranged and the plain Bezier calls log under the same name, ChangeBezier.
             return s.ChangeRangePositionBezier(t, EUpdateOption::Update, 1, "Z", 1, "B", 1, "linear", cb);
         },
         "[SimpleTransformer2.ChangeBezier] 중간 정보를 찾을 수 없습니다. key: Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A new capture for each case, so that the count below covers one call only.
        TestSupport::LogCapture log;
        done = 0;
        EXPECT_FALSE(c.call(*tweener, target, CountDone()).IsRunning());
        // A refused start still calls back once, so code that waits for completion is not left
        // hanging.
        EXPECT_EQ(done, 1);
        // Must stop the test on failure, because the next line indexes the entry.
        ASSERT_EQ(log.entries.size(), 1u);
        EXPECT_EQ(log.entries[0].text, c.message);
    }

    TestSupport::LogCapture log;
    // The immediate form takes no callback and returns nothing to check, so the log is the sole
    // evidence of refusal.
    tweener->ChangeImmediate(nullptr, EOption::Position, "A");
    tweener->ChangeImmediate(target, EOption::Position, "");
    tweener->ChangeImmediate(target, EOption::Position, "Z");
    ASSERT_EQ(log.entries.size(), 3u);
    EXPECT_EQ(log.entries[0].text, "[SimpleTransformer2.ChangeImmediate] 타겟을 찾을 수 없습니다.");
    EXPECT_EQ(log.entries[1].text, "[SimpleTransformer2.ChangeImmediate] 변경할 정보의 키가 없습니다.");
    EXPECT_EQ(log.entries[2].text,
              "[SimpleTransformer2.ChangeImmediate] 해당 키의 정보를 찾을 수 없습니다. key: Z");
}

TEST_F(SimpleTransformer2Test, ShakeLegRangesGrowOrShrinkAndTheLastLegReturns) {
    struct Case {
        const char* name;
        float rangeRatio;
        bool toSmall;
        float legRanges[3];
    };
    const Case cases[] = {
        {"toward small", 0.5f, true, {1.0f, 0.5f, 0.25f}},
        {"from big, ratio 2", 2.0f, false, {8.0f, 4.0f, 2.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read again for each case; the previous shake has brought the target back by then.
        const Vector3 origin = target->Position();
        // Three legs out and one back, 4 frames each.
        ASSERT_TRUE(tweener->Shake(target, 0.1875f, 3, 1.0f, c.rangeRatio, c.toSmall).IsRunning());
        for (const float range : c.legRanges) {
            RunFrames(4);
            // Distance is taken from the origin, not from the previous leg's end, so each leg's
            // range stands alone.
            EXPECT_NEAR(glm::distance(target->Position(), origin), range, 1e-4f);
            EXPECT_FLOAT_EQ(target->Position().y, origin.y) << "horizontal only";
        }
        // The return leg comes on top of the requested time: 0.1875 s is 12 frames for three legs,
        // and this adds 4 more.
        RunFrames(4);
        ExpectNear(target->Position(), origin);
    }
    // With no legs there is nothing to run, so no routine starts.
    EXPECT_FALSE(tweener->Shake(target, 1.0f, 0, 1.0f, 0.5f, true).IsRunning());
}

TEST_F(SimpleTransformer2Test, BezierMoveFollowsItsCurveOnFramesOrPhysicsStepsAndLandsOnTheEnd) {
    struct Case {
        const char* name;
        EUpdateOption option;
        float deltaAfter7Frames;
    };
    const Case cases[] = {
        {"every frame (1/64 s)", EUpdateOption::Update, 7.0f / 16.0f},
        {"every physics step (1/32 s, one per two frames)", EUpdateOption::FixedUpdate, 6.0f / 16.0f},
    };
    // Replaces the fixture's 1/64 s; with equal steps both options would give the same position
    // and the test could not tell them apart.
    Time::SetFixedDeltaTime(1.0f / 32.0f);
    const Vector3 start(0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        done = 0;
        // The path begins at the target's current position, so each case has to put it back.
        target->SetPosition(start);
        tweener->ChangePositionBezier(target, c.option, 0.25f, "A", "B", "linear", CountDone());
        RunFrames(7);
        ExpectNear(target->Position(),
                   SimpleTransformer2::LerpBezier(start, a->GetTransform().Position(),
                                                  b->GetTransform().Position(), c.deltaAfter7Frames));
        // 7 + 9 = 16 frames, or 8 physics steps: 0.25 s either way.
        RunFrames(9);
        EXPECT_EQ(done, 1);
        ExpectNear(target->Position(), b->GetTransform().Position());
    }
    // 2 is the range around the middle point and 1 the range around the end; an empty callback is
    // accepted.
    tweener->ChangeRangePositionBezier(target, EUpdateOption::Update, 0.25f, "A", 2.0f, "B", 1.0f, "linear",
                                       {});
    RunFrames(20);
    const Vector3 offset = target->Position() - Vector3(-4.0f, 0.0f, 0.0f);
    // Range 1 is the full width of the spread, so each axis moves at most 0.5 to either side of B.
    EXPECT_LE(std::max({std::abs(offset.x), std::abs(offset.y), std::abs(offset.z)}), 0.5f);
    EXPECT_GT(glm::length(offset), 0.0f) << "the end point was moved at random";
}

}  // namespace
