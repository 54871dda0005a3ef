/*
 * Compares the easing functions with closed-form values, then checks two ways of building on them:
 * joining two easings at a split point, and sampling an easing into an animation curve. The last
 * part closes the circle by evaluating a sampled curve between its keys and comparing it with the
 * easing it came from.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "kelvaro/util/EaseUtil.h"

using Kelvaro::Util::EaseType;
using Kelvaro::Util::EaseUtil;

namespace {

TEST(EaseUtilTest, FunctionsGiveTheirValuesAtTheEdgesAndInside) {
    struct Case {
        EaseType type;
        float t;
        double expected;
    };
    // Some values by hand: SineIn is 1 - cos(45 degrees), CircIn is 1 - sqrt(1 - 0.36) = 0.2, and
    // ExpoIn at 0 is 2 to the power -10. BackIn at 0.5 is about -0.088 and BackOut mirrors it at
    // about 1.088. The four BounceOut rows hit its four arcs, one each, and BounceIn is 1 -
    // BounceOut(1 - t).
    const Case cases[] = {
        {EaseType::Linear, 0.3f, 0.3},
        {EaseType::SineIn, 0.5f, 1.0 - std::sqrt(0.5)},
        {EaseType::SineOut, 0.5f, std::sqrt(0.5)},
        {EaseType::QuadIn, 0.5f, 0.25},
        {EaseType::QuadOut, 0.5f, 0.75},
        {EaseType::QuadIn, 2.0f, 4.0},  // t is not clamped
        {EaseType::CubicIn, 0.5f, 0.125},
        {EaseType::CubicOut, 0.5f, 0.875},
        {EaseType::QuartIn, 0.5f, 0.0625},
        {EaseType::QuartOut, 0.5f, 0.9375},
        {EaseType::QuintIn, 0.5f, 0.03125},
        {EaseType::QuintOut, 0.5f, 0.96875},
        {EaseType::ExpoIn, 0.0f, 1.0 / 1024.0},  // neither end of the exponentials is exact
        {EaseType::ExpoOut, 1.0f, 1.0 - 1.0 / 1024.0},
        {EaseType::CircIn, 0.6f, 0.2},
        {EaseType::CircOut, 0.0f, 0.0},
        {EaseType::BackIn, 0.5f, 0.25 * (2.70158 * 0.5 - 1.70158)},  // dips below 0
        {EaseType::BackIn, 1.0f, 1.0},
        {EaseType::BackOut, 0.5f, 1.0 + 0.25 * (1.70158 - 2.70158 * 0.5)},  // overshoots 1
        {EaseType::ElasticIn, 1.0f, 1.0},
        {EaseType::ElasticOut, 0.0f, 0.0},
        {EaseType::BounceOut, 0.2f, 7.5625 * 0.04},
        {EaseType::BounceOut, 0.5f, 7.5625 * 0.045455 * 0.045455 + 0.75},
        {EaseType::BounceOut, 0.8f, 7.5625 * 0.018182 * 0.018182 + 0.9375},
        {EaseType::BounceOut, 1.0f, 7.5625 * 0.045455 * 0.045455 + 0.984375},
        {EaseType::BounceIn, 0.5f, 1.0 - (7.5625 * 0.045455 * 0.045455 + 0.75)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " at " << c.t);
        // The tolerance covers float rounding and the six-decimal bounce constants, but not an
        // exponential corrected to exactly 0 or 1, which would be off by about 0.001.
        EXPECT_NEAR(EaseUtil::Interpolate(c.type, c.t), c.expected, 2e-6);
    }
    // The last arc gives 7.5625 * 0.045455 * 0.045455 + 0.984375, about 1.0000003, which a float
    // can still tell from 1. BounceIn at 0 is the mirror image, just below 0.
    EXPECT_GT(EaseUtil::BounceOut(1.0f), 1.0f) << "the six-decimal constants overshoot slightly";
    EXPECT_LT(EaseUtil::BounceIn(0.0f), 0.0f);
}

TEST(EaseUtilTest, TwoTypeAndSplitVariantsJoinTheirHalves) {
    // Each half runs its easing over its own 0 to 1 and is scaled to its share. At 0.75 the second
    // half is at 0.5, QuadOut gives 0.75, and the result is 0.5 + 0.5 * 0.75 = 0.875. With the
    // split at 0.25, t = 0.125 gives 0.25 * 0.25 = 0.0625.
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadOut, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadOut, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadOut, 0.75f), 0.875f);
    EXPECT_FLOAT_EQ(EaseUtil::Interpolate(EaseType::QuadIn, EaseType::Linear, 0.125f, 0.25f), 0.0625f);
    // Two linear halves must add up to the identity wherever the split lies, so an error in the
    // scaling or offset of either half would show.
    for (const float t : {0.0f, 0.1f, 0.25f, 0.6f, 1.0f}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(EaseUtil::Interpolate(EaseType::Linear, EaseType::Linear, t, 0.25f), t, 1e-6f);
    }
}

TEST(EaseUtilTest, ToAnimationCurveSamplesTheEasing) {
    struct Case {
        std::uint16_t keyCount;
        std::vector<float> times;
    };
    // Four keys fall at 0 / 4, 1 / 4, 2 / 4 and then 1, so the last gap is twice as wide as the
    // others. Counts below 2 still give both end keys.
    const Case cases[] = {
        {0, {0.0f, 1.0f}}, {1, {0.0f, 1.0f}}, {4, {0.0f, 0.25f, 0.5f, 1.0f}},  // i / n up to n - 2, then 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyCount);
        // The curve starts with keys of value 5 up to time 3, so any key left over from before
        // would be noticed.
        Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0.0f, 5.0f, 3.0f, 5.0f);
        EaseUtil::ToAnimationCurve(curve, EaseType::QuadIn, c.keyCount, Engine::WeightedMode::Both);
        ASSERT_EQ(curve.Length(), static_cast<int>(c.times.size()));
        for (std::size_t i = 0; i < c.times.size(); ++i) {
            const Engine::Keyframe& key = curve.Keys()[i];
            EXPECT_FLOAT_EQ(key.time, c.times[i]);
            EXPECT_FLOAT_EQ(key.value, c.times[i] * c.times[i]);
            EXPECT_EQ(key.weightedMode, Engine::WeightedMode::Both);
        }
    }
    Engine::AnimationCurve split;
    EaseUtil::ToAnimationCurve(split, EaseType::QuadIn, EaseType::QuadOut, 0.5f, 20,
                               Engine::WeightedMode::None);
    // With 20 keys the neighbours of 0.52 are at 0.5 and 0.55, so this reads the interpolation and
    // not a key.
    EXPECT_NEAR(split.Evaluate(0.52f),
                EaseUtil::Interpolate(EaseType::QuadIn, EaseType::QuadOut, 0.52f, 0.5f), 0.01f)
        << "between samples the curve stays near the easing";
}

}  // namespace
