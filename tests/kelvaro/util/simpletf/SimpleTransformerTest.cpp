/*
 * Checks the component that keeps one target and moves it to named poses, at once or over time.
 * The fixture hands over target, poses and curves, after which each test issues changes by key and
 * runs frames of 1/64 s. World and local calls are told apart by the target's shifted parent. The
 * tests also cover the start delay, the replacement of a running change, and refusals that log one
 * error and leave the target alone.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Time.h"
#include "kelvaro/util/simpletf/PoseFixture.h"
#include "kelvaro/util/simpletf/SimpleTransformer.h"

using namespace Engine;
using Kelvaro::Util::SimpleTF::SimpleTransformer;
using PoseTesting::ExpectNear;

namespace {

class SimpleTransformerTest : public PoseTesting::PoseFixture {
protected:
    void SetUp() override {
        // Has to come first, as it creates the host, target and poses used below.
        PoseFixture::SetUp();
        transformer = &host->AddComponent<SimpleTransformer>();
        transformer->SetTarget(target);
        transformer->SetInfos(Poses());
        transformer->SetCurves(Curves());
    }
    SimpleTransformer* transformer = nullptr;
};

TEST_F(SimpleTransformerTest, ImmediateCallsCopyWorldOrLocalValues) {
    transformer->ChangeLocalPositionImmediate("A");
    // Local (1, 2, 3) under a parent at x = 10 is world (11, 2, 3); the world call below ignores
    // the parent.
    ExpectNear(target->Position(), {11.0f, 2.0f, 3.0f});
    transformer->ChangePositionImmediate("A");
    ExpectNear(target->Position(), {1.0f, 2.0f, 3.0f});
    transformer->ChangeRotationImmediate("A");
    ExpectNear(target->EulerAngles(), {0.0f, 90.0f, 0.0f}, 1e-3f);
    transformer->ChangeLocalScaleImmediate("A");
    ExpectNear(target->LocalScale(), {2.0f, 2.0f, 2.0f});
}

TEST_F(SimpleTransformerTest, TimedChangeWaitsItsDelayThenFollowsTheClampedCurve) {
    const Vector3 start = target->Position();
    transformer->ChangePosition("B", "overshoot", 0.125f, 0.5f);  // 8 frames of delay, 32 of change
    RunFrames(8);
    ExpectNear(target->Position(), start);
    RunFrames(8);  // a quarter through: the curve gives 0.5
    // The midpoint of x = 10 and x = -4, so x = 3; the delay does not count toward the progress.
    ExpectNear(target->Position(), (start + b->GetTransform().Position()) * 0.5f);
    RunFrames(8);  // halfway: the curve reaches 1 and goes on, clamped
    ExpectNear(target->Position(), b->GetTransform().Position());
    RunFrames(8);
    // At 24 of 32 frames the curve gives 1.5; unclamped, the target would be at x = -11 rather
    // than resting on B.
    ExpectNear(target->Position(), b->GetTransform().Position());
}

TEST_F(SimpleTransformerTest, NewChangeReplacesOnlyItsOwnChannel) {
    // World and local position share one channel, while scale and rotation have their own. This
    // change would need 64 frames, so it is still running when the local one starts at frame 10.
    transformer->ChangePosition("A", "linear", 0.0f, 1.0f);
    transformer->ChangeLocalScale("A", "linear", 0.0f, 0.5f);
    transformer->ChangeRotation("A", "linear", 0.0f, 0.5f);
    RunFrames(10);
    transformer->ChangeLocalPosition("B", "linear", 0.0f, 0.25f);
    // Long enough for the first change to have finished too. Had it survived, it would have left
    // the target at world (1, 2, 3), which is local (-9, 2, 3).
    RunFrames(100);
    ExpectNear(target->LocalPosition(), {-4.0f, 0.0f, 0.0f});  // the first position change was stopped
    ExpectNear(target->LocalScale(), {2.0f, 2.0f, 2.0f});
    ExpectNear(target->EulerAngles(), {0.0f, 90.0f, 0.0f}, 1e-3f);
}

TEST_F(SimpleTransformerTest, MissingTargetPoseOrCurveIsLoggedAndMovesNothing) {
    struct Case {
        std::function<void(SimpleTransformer&)> call;
        const char* message;
    };
    // The order matters: the fourth case removes the target for good, and the fifth relies on it
    // still being gone.
    const Case cases[] = {
        {[](SimpleTransformer& t) { t.ChangeLocalRotationImmediate("Z"); },
         "[SimpleTF.SimpleTransformer.ChangeLocalRotationImmediate] 해당 키의 정보를 찾을 수 없습니다. key: "
         "Z"},
        {[](SimpleTransformer& t) { t.ChangeRotation("Z", "linear", 0.0f, 1.0f); },
         "[SimpleTF.SimpleTransformer.ChangeRotation] 해당 키의 정보를 찾을 수 없습니다. key: Z"},
        {[](SimpleTransformer& t) { t.ChangeLocalScale("A", "nope", 0.0f, 1.0f); },
         "[SimpleTF.SimpleTransformer.ChangeLocalScale] 해당 키의 커브를 찾을 수 없습니다. key: nope"},
        {[](SimpleTransformer& t) {
             t.SetTarget(nullptr);
             t.ChangePositionImmediate("A");
         },
         "[SimpleTF.SimpleTransformer.ChangePositionImmediate] 타겟이 지정되지 않았습니다."},
        {[](SimpleTransformer& t) { t.ChangeLocalPosition("A", "linear", 0.0f, 1.0f); },
         "[SimpleTF.SimpleTransformer.ChangeLocalPosition] 타겟이 지정되지 않았습니다."},
    };
    const Vector3 start = target->Position();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TestSupport::LogCapture log;
        c.call(*transformer);
        // Longer than the 64 frames of a 1 s change, so one started in spite of the error would
        // have moved the target by now.
        RunFrames(100);
        ASSERT_EQ(log.entries.size(), 1u);
        EXPECT_EQ(log.entries[0].text, c.message);
        EXPECT_EQ(log.entries[0].type, LogType::Error);
        ExpectNear(target->Position(), start);
        ExpectNear(target->LocalScale(), {1.0f, 1.0f, 1.0f});
    }
}

}  // namespace
