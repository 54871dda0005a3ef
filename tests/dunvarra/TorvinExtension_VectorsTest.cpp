/*
 * Checks the vector helpers against results worked out by hand. Rotations go through sine and
 * cosine and are compared within a tolerance, while component picks and plain arithmetic on small
 * whole numbers are compared exactly.
 */
#include "dunvarra/TorvinExtension_Vectors.h"

#include <gtest/gtest.h>

namespace TE = Dunvarra::TorvinExtension;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float kTolerance = 1e-5f;

void ExpectNear(const Vector2& actual, const Vector2& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

TEST(TorvinExtensionVectorsTest, RotateTurnsCounterClockwise) {
    struct Case {
        Vector2 vec;
        float degree;
        Vector2 expected;
    };
    // Quarter and half turns fix the direction and the signs, the full turn must give back its
    // input, and 45 degrees catches a mix-up of sine and cosine that right angles could hide.
    const Case cases[] = {
        {{1, 0}, 90, {0, 1}},     {{1, 0}, 180, {-1, 0}}, {{1, 0}, -90, {0, -1}},
        {{0, 1}, 90, {-1, 0}},    {{2, 3}, 360, {2, 3}},  {{1, 0}, 45, {0.70710678f, 0.70710678f}},
        {{3, 4}, -180, {-3, -4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degree);
        ExpectNear(TE::Rotate(c.vec, c.degree), c.expected);
    }
    ExpectNear(TE::FromDegreeBasisRight(90), {0, 1});
    // Degree 0 points along (0, 1) here and along (1, 0) in the line above, so the same 90 degrees
    // ends a quarter turn further on.
    ExpectNear(TE::FromDegreeBasisUp(90), {-1, 0});
    // The centre plus radius 2 in the direction of 90 degrees: (1, 1) + (0, 2) = (1, 3).
    ExpectNear(TE::Around({1, 1}, 2, 90), {1, 3});
}

TEST(TorvinExtensionVectorsTest, RotateYAxisTurnsXTowardZAndKeepsY) {
    struct Case {
        Vector3 vec;
        float degree;
        Vector3 expected;
    };
    const Case cases[] = {
        {{1, 5, 0}, 90, {0, 5, 1}},
        {{0, -3, 2}, -90, {2, -3, 0}},
        {{1, 7, 1}, 180, {-1, 7, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degree);
        const Vector3 turned = TE::RotateYAxis(c.vec, c.degree);
        // Compared exactly, unlike x and z: the turn must pass y through without any rounding.
        EXPECT_EQ(turned.y, c.vec.y);
        ExpectNear(TE::xz(turned), TE::xz(c.expected));
    }
}

TEST(TorvinExtensionVectorsTest, MagnitudeTestIsStrict) {
    // (3, 4, 0) is exactly 5 long, so a limit of 5 is not enough. For the same reason the zero
    // vector is not shorter than 0.
    EXPECT_FALSE(TE::MagnitudeIsShorterThan({3, 4, 0}, 5));
    EXPECT_TRUE(TE::MagnitudeIsShorterThan({3, 4, 0}, 5.001f));
    EXPECT_TRUE(TE::MagnitudeIsShorterThan({0, 0, 2.9f}, 3));
    EXPECT_FALSE(TE::MagnitudeIsShorterThan({0, 0, 0}, 0));
}

TEST(TorvinExtensionVectorsTest, AnglesComeFromAtan2OfYOverX) {
    EXPECT_FLOAT_EQ(TE::ToDegree({0, 1}), 90.0f);
    // The negative x axis gives +180 and not -180, because y is a positive zero.
    EXPECT_FLOAT_EQ(TE::ToDegree({-1, 0}), 180.0f);
    EXPECT_FLOAT_EQ(TE::ToDegree({0, -2}), -90.0f);
    EXPECT_FLOAT_EQ(TE::ToDegree({1, 1}), 45.0f);
    EXPECT_FLOAT_EQ(TE::ToRad({0, 1}), 1.5707964f);
}

TEST(TorvinExtensionVectorsTest, ComponentPicksTakeTheNamedAxes) {
    const Vector3 v{1, 2, 3};
    EXPECT_EQ(TE::xy(v), (Vector2{1, 2}));
    EXPECT_EQ(TE::xz(v), (Vector2{1, 3}));
    EXPECT_EQ(TE::ToXY0({1, 2}), (Vector3{1, 2, 0}));
    EXPECT_EQ(TE::ToXYN({1, 2}, 9), (Vector3{1, 2, 9}));
    // The two-component operand touches x and y only; z stays 3.
    EXPECT_EQ(TE::SubXY(v, {1, 1}), (Vector3{0, 1, 3}));
    EXPECT_EQ(TE::AddXY(v, {1, 1}), (Vector3{2, 3, 3}));
    EXPECT_EQ(TE::AddZ(v, 1), (Vector3{1, 2, 4}));
    EXPECT_EQ(TE::InvertX({1, 2}), (Vector2{-1, 2}));
    EXPECT_EQ(TE::InvertY({1, 2}), (Vector2{1, -2}));
    EXPECT_EQ(TE::Invert({1, 2}), (Vector2{-1, -2}));
    EXPECT_EQ(TE::MulEach(v, Vector3{2, 3, 4}), (Vector3{2, 6, 12}));
    EXPECT_EQ(TE::DivEach(Vector2{6, 8}, Vector2{2, 4}), (Vector2{3, 2}));
    EXPECT_FLOAT_EQ(TE::Dot(v, Vector3{1, 0, -1}), -2.0f);
}

}  // namespace
