/*
 * Checks the camera shake's offset at chosen times: nothing before a shake, fading while it lasts,
 * and nothing once it is over or shaking is switched off.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/CameraShake.h"

using Engine::CameraShake;

namespace {

float Reach(double now) {
    const Engine::Vector3 offset = CameraShake::OffsetAt(now);
    return std::abs(offset.x) + std::abs(offset.y) + std::abs(offset.z);
}

// Time stands at 0 in a fresh test, so a shake starts there.
TEST(CameraShakeTest, AShakeDiesOutOverItsTimeAndAWeakerOneLeavesAStrongerOneAlone) {
    EXPECT_EQ(Reach(0.1), 0.0f) << "no shake, no offset";
    CameraShake::Shake(0.3f, 0.8f);
    EXPECT_GT(Reach(0.05), 0.0f);
    EXPECT_LE(Reach(0.05), 2.0f * 0.3f);
    EXPECT_LT(Reach(0.7), Reach(0.05)) << "it dies out";
    EXPECT_EQ(Reach(0.81), 0.0f);
    EXPECT_EQ(Reach(5.0), 0.0f);
    EXPECT_EQ(CameraShake::OffsetAt(0.3), CameraShake::OffsetAt(0.3)) << "a fixed function of time";

    // This one lasts 2 s, so at 1.5 s it would still show had it taken over; zero means the first,
    // over at 0.8 s, was kept.
    CameraShake::Shake(0.05f, 2.0f);
    EXPECT_EQ(Reach(1.5), 0.0f) << "the weaker shake did not replace the stronger one";

    CameraShake::SetEnabled(false);
    EXPECT_EQ(Reach(0.05), 0.0f) << "switched off";
}

}  // namespace
