/*
 * Ray tests against two walls standing one behind the other on separate named layers. A table
 * covers distance limits, masks and rays that miss; further tests cover triggers, turned and
 * scaled shapes, disabled colliders and the layer name lookups. No test calls Physics::Step, so
 * rays must see the transforms and enabled flags as they are at the moment of the call.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsTestObjects.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

using namespace Engine;
using PhysicsTest::MakeBox;
using PhysicsTest::MakeSphere;

namespace {

constexpr float Tolerance = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
    EXPECT_NEAR(actual.z, expected.z, Tolerance);
}

class PhysicsRaycastTest : public testing::Test {
protected:
    // Along +z from the origin: a near wall (front face at z = 4.5) and a far one (at z = 7.5).
    void SetUp() override {
        // Names have to be registered before a test calls GetMask, which turns them into bits at
        // that moment: layer 8 gives 256, layer 9 gives 512.
        Physics::SetLayerName(8, "Ground");
        Physics::SetLayerName(9, "Far");
        MakeBox("near", {0, 0, 5}, {4, 4, 1}).SetLayer(8);
        MakeBox("far", {0, 0, 8}, {4, 4, 1}).SetLayer(9);
    }
};

TEST_F(PhysicsRaycastTest, StopsAtTheNearestColliderOnTheMask) {
    struct Case {
        const char* name;
        Vector3 origin, direction;
        float maxDistance;
        int mask;
        const char* expected;  // null: no hit
        float distance;
    };
    const int ground = LayerMask::GetMask({"Ground"});
    const int far = LayerMask::GetMask({"Far"});
    // The distance limit is inclusive: 4.5 reaches the near face and 4.4 does not. A ray starting
    // inside a wall ignores that wall, so from z = 5 the first hit is the far face at 7.5 - 5 =
    // 2.5. The ray at x = 3 passes the walls, which end at x = 2.
    const Case cases[] = {
        {"nearest of two", {0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers, "near", 4.5f},
        {"direction is normalised", {0, 0, 0}, {0, 0, 10}, 100, Physics::AllLayers, "near", 4.5f},
        {"near wall masked out", {0, 0, 0}, {0, 0, 1}, 100, far, "far", 7.5f},
        {"only the masked wall", {0, 0, 0}, {0, 0, 1}, 100, ground, "near", 4.5f},
        {"too short", {0, 0, 0}, {0, 0, 1}, 4.4f, Physics::AllLayers, nullptr, 0},
        {"exactly long enough", {0, 0, 0}, {0, 0, 1}, 4.5f, Physics::AllLayers, "near", 4.5f},
        {"pointing away", {0, 0, 0}, {0, 0, -1}, 100, Physics::AllLayers, nullptr, 0},
        {"starting inside the near wall", {0, 0, 5}, {0, 0, 1}, 100, Physics::AllLayers, "far", 2.5f},
        {"passing beside", {3, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers, nullptr, 0},
        {"zero direction", {0, 0, 0}, {0, 0, 0}, 100, Physics::AllLayers, nullptr, 0},
        {"empty mask", {0, 0, 0}, {0, 0, 1}, 100, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask, &hit);
        ASSERT_EQ(found, c.expected != nullptr) << c.name;
        // A miss has no hit data to compare, and normalising the zero direction below would give
        // NaN.
        if (!found) continue;
        EXPECT_EQ(hit.collider->Name(), c.expected) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, Tolerance) << c.name;
        ExpectNear(hit.point, c.origin + glm::normalize(c.direction) * c.distance);
        // Rays that hit travel along +z into front faces, so the normal points back at the origin.
        ExpectNear(hit.normal, {0, 0, -1});
    }
}

TEST_F(PhysicsRaycastTest, SeesTurnedShapesTriggersAndMovesWithoutAStep) {
    GameObject& ball = MakeSphere("ball", {0, 0, 2}, 1.0f, true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0.5f, 0}, {0, 0, 1}, 100, Physics::AllLayers, &hit));
    EXPECT_EQ(hit.collider, ball.GetComponent<Collider>());
    // The ray passes 0.5 above the centre of a unit sphere, so half the chord is sqrt(1 - 0.25) =
    // 0.866 and the entry lies at 2 - 0.866 = 1.134.
    EXPECT_NEAR(hit.distance, 2.0f - std::sqrt(0.75f), Tolerance);
    ExpectNear(hit.normal, glm::normalize(hit.point - Vector3(0, 0, 2)));
    // The same ray goes through the trigger when triggers are ignored and ends at the wall behind
    // it.
    ASSERT_TRUE(
        Physics::Raycast({0, 0.5f, 0}, {0, 0, 1}, 100, Physics::AllLayers, &hit, RaycastTriggers::Ignore));
    EXPECT_EQ(hit.collider->Name(), "near");

    // Moved away without a physics step; the near wall turned 45 degrees about y.
    ball.GetTransform().SetPosition({0, 50, 0});
    GameObject::Find("near")->GetTransform().SetEulerAngles({0, 45, 0});
    // Scale multiplies the collider's size: depth 1 becomes 0.5, so the face lies 0.25 from the
    // centre along its normal. Along a ray at 45 degrees that grows to 0.354, giving a hit at
    // about 4.646.
    GameObject::Find("near")->GetTransform().SetLocalScale({1, 1, 0.5f});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers, &hit));
    EXPECT_EQ(hit.collider->Name(), "near");
    // The thinned box (depth 0.5) turned 45 degrees: its face is met at 5 - 0.25 * sqrt(2).
    EXPECT_NEAR(hit.distance, 5.0f - 0.25f * std::sqrt(2.0f), Tolerance);
    ExpectNear(hit.normal, glm::normalize(Vector3(-1, 0, -1)));
}

TEST_F(PhysicsRaycastTest, DisabledCollidersAndUnknownLayerNames) {
    GameObject::Find("near")->GetComponent<Collider>()->SetEnabled(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers, &hit));
    EXPECT_EQ(hit.collider->Name(), "far");
    // The only wall on this layer is disabled, so nothing is left to hit. The call also shows that
    // the hit argument may be omitted.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, LayerMask::GetMask({"Ground"})));

    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    // An unknown name adds no bit, so its -1 never reaches a shift: the result is 256 | 512 = 768.
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Nowhere", "Far"}), (1 << 8) | (1 << 9));
    EXPECT_EQ(LayerMask::LayerToName(9), "Far");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    Physics::Reset();
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), -1) << "names return to their defaults";
}

}  // namespace
