/*
 * Checks curve evaluation against values worked out by hand, then wrapping outside the keys and
 * editing of the key list. Between two keys a curve is a cubic Hermite segment, or a Bezier
 * segment when a weight applies to the side facing the segment.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/animation/AnimationCurve.h"

using namespace Engine;

namespace {

// Builds a curve from (0, 0) to (1, 1) with flat tangents, so the weights alone shape it. Only the
// start's out weight and the end's in weight face the segment; the other two keep the default.
AnimationCurve FlatWeighted(WeightedMode outMode, float outWeight, WeightedMode inMode, float inWeight) {
    Keyframe start(0.0f, 0.0f, 0.0f, 0.0f, Keyframe::DefaultWeight, outWeight);
    start.weightedMode = outMode;
    Keyframe end(1.0f, 1.0f, 0.0f, 0.0f, inWeight, Keyframe::DefaultWeight);
    end.weightedMode = inMode;
    return AnimationCurve({end, start});  // out of order on purpose
}

TEST(AnimationCurveTest, EvaluatesKnownValues) {
    struct Case {
        const char* name;
        AnimationCurve curve;
        float time;
        float expected;
    };
    // An infinite tangent makes the segment hold its first value until the next key, so at 0.99
    // the curve still reads 1 and not 5.
    const float step = std::numeric_limits<float>::infinity();
    // With flat tangents the value is 3t² - 2t³: at 1/4 that is 0.1875 - 0.03125 = 0.15625, and on
    // the longer span 10 + 10 * 0.15625 = 11.5625. With weights, time is itself a cubic in a
    // parameter u that must be solved first. Weights of 1 give time 3u(1-u)² + u³, so time 0.4375
    // means u = 0.25 and again the value 0.15625.
    const Case cases[] = {
        {"no keys", AnimationCurve(), 0.5f, 0.0f},
        {"one key", AnimationCurve({Keyframe(1.0f, 3.0f)}), -5.0f, 3.0f},
        {"linear inside", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f), 0.5f, 1.0f},
        {"linear before the keys clamps", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f), -1.0f, 0.0f},
        {"linear after the keys clamps", AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f), 3.0f, 4.0f},
        {"constant", AnimationCurve::Constant(0.0f, 1.0f, 2.5f), 0.3f, 2.5f},
        {"flat tangents: smoothstep at 1/4", AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f), 0.25f,
         0.15625f},
        {"flat tangents on a longer span", AnimationCurve::EaseInOut(2.0f, 10.0f, 6.0f, 20.0f), 3.0f,
         11.5625f},
        {"hermite with slopes", AnimationCurve({Keyframe(0, 0, 0, 2), Keyframe(1, 0, 2, 0)}), 0.5f, 0.0f},
        {"hermite with slopes at 1/4", AnimationCurve({Keyframe(0, 0, 0, 2), Keyframe(1, 0, 2, 0)}), 0.25f,
         0.1875f},
        {"weights 0: the segment is a straight line", FlatWeighted(WeightedMode::Out, 0, WeightedMode::In, 0),
         0.3f, 0.3f},
        {"weights 1 on both sides", FlatWeighted(WeightedMode::Both, 1, WeightedMode::Both, 1), 0.4375f,
         0.15625f},
        {"only the end weighted (1)", FlatWeighted(WeightedMode::None, 1, WeightedMode::In, 1), 0.25f, 0.5f},
        {"a weight on the far side is ignored", FlatWeighted(WeightedMode::In, 0, WeightedMode::Out, 0),
         0.25f, 0.15625f},
        {"infinite tangent steps", AnimationCurve({Keyframe(0, 1, 0, step), Keyframe(1, 5)}), 0.99f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
    }
}

// With weights of a third, the control points lie at one and two thirds of the span. Time is then
// linear in the parameter, and the weighted path must agree with the plain one.
TEST(AnimationCurveTest, WeightsOfOneThirdGiveTheHermiteSegment) {
    AnimationCurve hermite({Keyframe(0.0f, 1.0f, 0.0f, 3.0f), Keyframe(2.0f, -1.0f, -4.0f, 0.0f)});
    std::vector<Keyframe> keys = hermite.Keys();
    for (Keyframe& key : keys)
        key.weightedMode = WeightedMode::Both;
    const AnimationCurve weighted(keys);
    // 0.125 is exact in binary, so the sum reaches 2.0 without drift and the last key is tested
    // too.
    for (float t = 0.0f; t <= 2.0f; t += 0.125f) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(weighted.Evaluate(t), hermite.Evaluate(t), 1e-5f);
    }
}

// The keys span times 1 to 3, and the value is time minus 1. Looping takes 7.5 to 1.5, which gives
// 0.5. For -1.5, 2.5 before the first key, mirroring gives 2.5 after it; that passes the span of 2
// by 0.5 and folds back to time 2.5, so the value is 1.5.
TEST(AnimationCurveTest, WrapModesRepeatOrMirrorOutsideTheKeys) {
    AnimationCurve curve = AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 2.0f);
    curve.SetPreWrapMode(WrapMode::PingPong);
    curve.SetPostWrapMode(WrapMode::Loop);
    EXPECT_NEAR(curve.Evaluate(3.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(7.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-5f) << "mirrored about the first key";
    EXPECT_NEAR(curve.Evaluate(-1.5f), 1.5f, 1e-5f);
}

// AddKey returns the index where the key landed, or -1 when the time is taken, in which case the
// existing value of 5 stays. Adding a key may shift the indices of later ones.
TEST(AnimationCurveTest, AddKeyKeepsTimeOrderAndRefusesATakenTime) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 5.0f), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 7.0f), -1);
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve.Keys()[1].value, 5.0f);
    curve.RemoveKey(1);
    EXPECT_EQ(curve.Length(), 2);
}

}  // namespace
