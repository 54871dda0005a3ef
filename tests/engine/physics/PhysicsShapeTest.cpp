/*
 * Checks the overlap test and the bounds of world shapes directly, without objects or a physics
 * world. Two small builders make spheres and boxes, and a table places pairs just short of contact
 * and just past it, so a small error in a distance or an axis flips a result. Surfaces that only
 * meet count as apart unless a margin is given.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/WorldShape.h"

using namespace Engine;

namespace {

// Sets no type, so it relies on a new WorldShape being a sphere.
WorldShape Sphere(const Vector3& center, float radius) {
    WorldShape shape;
    shape.center = center;
    shape.radius = radius;
    return shape;
}

// Takes half sizes, so {1, 1, 1} is a cube with edges of 2. Yaw turns it about y and roll about z.
WorldShape Box(const Vector3& center, const Vector3& half, float yawDegrees = 0.0f,
               float rollDegrees = 0.0f) {
    WorldShape shape;
    shape.type = ShapeType::Box;
    shape.center = center;
    shape.halfExtents = half;
    shape.rotation = EulerToQuaternion({0, yawDegrees, rollDegrees});
    return shape;
}

// The hand-written tests behind contact reports, at the edges where they are easiest to get wrong.
TEST(PhysicsShapeTest, TouchTestsAgreeWithTheGeometry) {
    struct Case {
        const char* name;
        WorldShape a, b;
        float margin;
        bool touch;
    };
    const float diagonal = std::sqrt(2.0f);  // half diagonal of a unit-half box turned 45 degrees
    // Sizes bracket the true gap. The sphere at (1.5, 1.5) is 0.5 from the corner on two axes, or
    // 0.707 away, so radius 0.7 misses and 0.72 touches. Turned boxes reach 1.414 along x, so two
    // crossed edges meet at a spacing of 2.828.
    const Case cases[] = {
        {"spheres apart", Sphere({0, 0, 0}, 1), Sphere({2.01f, 0, 0}, 1), 0, false},
        {"spheres surfaces meet", Sphere({0, 0, 0}, 1), Sphere({2, 0, 0}, 1), 0, false},
        {"spheres overlap", Sphere({0, 0, 0}, 1), Sphere({1.99f, 0, 0}, 1), 0, true},
        {"spheres within margin", Sphere({0, 0, 0}, 1), Sphere({2.005f, 0, 0}, 1), 0.01f, true},
        {"sphere at box face", Sphere({1.5f, 0, 0}, 0.49f), Box({0, 0, 0}, {1, 1, 1}), 0, false},
        {"sphere into box face", Sphere({1.5f, 0, 0}, 0.51f), Box({0, 0, 0}, {1, 1, 1}), 0, true},
        {"sphere off box corner", Sphere({1.5f, 1.5f, 0}, 0.7f), Box({0, 0, 0}, {1, 1, 1}), 0, false},
        {"sphere on box corner", Sphere({1.5f, 1.5f, 0}, 0.72f), Box({0, 0, 0}, {1, 1, 1}), 0, true},
        {"sphere inside box", Sphere({0.2f, 0, 0}, 0.1f), Box({0, 0, 0}, {1, 1, 1}), 0, true},
        {"sphere near turned box corner", Sphere({diagonal + 0.3f, 0, 0}, 0.29f),
         Box({0, 0, 0}, {1, 1, 1}, 45), 0, false},
        {"sphere at turned box corner", Sphere({diagonal + 0.3f, 0, 0}, 0.31f), Box({0, 0, 0}, {1, 1, 1}, 45),
         0, true},
        {"boxes apart", Box({0, 0, 0}, {1, 1, 1}), Box({2.01f, 0, 0}, {1, 1, 1}), 0, false},
        {"boxes overlap", Box({0, 0, 0}, {1, 1, 1}), Box({1.99f, 0.5f, 0.5f}, {1, 1, 1}), 0, true},
        {"boxes within margin", Box({0, 0, 0}, {1, 1, 1}), Box({2.005f, 0, 0}, {1, 1, 1}), 0.01f, true},
        // A diamond's corner against a face: apart unless it reaches past the face.
        {"turned box short of face", Box({0, 0, 0}, {1, 1, 1}),
         Box({1 + diagonal + 0.01f, 0, 0}, {1, 1, 1}, 45), 0, false},
        {"turned box into face", Box({0, 0, 0}, {1, 1, 1}), Box({1 + diagonal - 0.01f, 0, 0}, {1, 1, 1}, 45),
         0, true},
        // A vertical edge against a horizontal one: only their cross-product axis separates them.
        {"crossed edges apart", Box({0, 0, 0}, {1, 1, 1}, 45),
         Box({2 * diagonal + 0.01f, 0, 0}, {1, 1, 1}, 0, 45), 0, false},
        {"crossed edges touch", Box({0, 0, 0}, {1, 1, 1}, 45),
         Box({2 * diagonal - 0.01f, 0, 0}, {1, 1, 1}, 0, 45), 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShapesTouch(c.a, c.b, c.margin), c.touch) << c.name;
        // The answer must not depend on argument order, which matters most for mixed sphere and
        // box pairs.
        EXPECT_EQ(ShapesTouch(c.b, c.a, c.margin), c.touch) << c.name << " (swapped)";
    }
}

TEST(PhysicsShapeTest, BoundsCoverTurnedBoxes) {
    const Bounds bounds = Box({1, 2, 3}, {1, 0.5f, 1}, 45).GetBounds();
    // Turned 45 degrees, the half sizes 1 and 1 both add to x: 0.707 + 0.707 = 1.414. Turning
    // about y leaves the height at 0.5.
    EXPECT_NEAR(bounds.Extents().x, std::sqrt(2.0f), 1e-5f);
    EXPECT_NEAR(bounds.Extents().y, 0.5f, 1e-5f);
    EXPECT_TRUE(bounds.Contains({1, 2, 3 + 1.4f}));
    EXPECT_FALSE(bounds.Contains({1, 2.6f, 3}));
    // The box bounds end at x = 1 + 1.414 = 2.414. A unit sphere at 3.4 begins at 2.4 and
    // overlaps; at 3.5 it begins at 2.5 and does not.
    EXPECT_TRUE(bounds.Intersects(Sphere({3.4f, 2, 3}, 1).GetBounds()));
    EXPECT_FALSE(bounds.Intersects(Sphere({3.5f, 2, 3}, 1).GetBounds()));
}

}  // namespace
