/*
 * Answers two questions about placed spheres and turned boxes: whether two of them touch, and
 * where a ray enters one. ShapesTouch and RaycastShape pick a routine by shape type, and no state
 * is kept between calls. Placed comes first for a shape still given relative to its object,
 * because the tests read center and rotation as world values. Touch tests are strict: a gap
 * exactly equal to the margin is not a touch.
 */
#include "engine/WorldShape.h"

#include <cmath>
#include <limits>

namespace Engine {

namespace {
float LengthSquared(const Vector3& v) {
    return glm::dot(v, v);
}

bool SpheresTouch(const WorldShape& a, const WorldShape& b, float margin) {
    const float reach = a.radius + b.radius + margin;
    // Comparing squares spares a square root but relies on `reach` not being negative.
    return LengthSquared(a.center - b.center) < reach * reach;
}

bool SphereTouchesBox(const WorldShape& sphere, const WorldShape& box, float margin) {
    // The conjugate undoes the rotation only for a unit quaternion. In the box's frame the nearest
    // point is a plain clamp per axis, and a center inside the box clamps to itself, at distance
    // 0.
    const Vector3 local = glm::conjugate(box.rotation) * (sphere.center - box.center);
    const Vector3 closest = glm::clamp(local, -box.halfExtents, box.halfExtents);
    const float reach = sphere.radius + margin;
    return LengthSquared(local - closest) < reach * reach;
}

// Separating-axis test over the 15 candidate axes of two boxes.
bool BoxesTouch(const WorldShape& a, const WorldShape& b, float margin) {
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    const Vector3 offset = b.center - a.center;
    const auto separates = [&](const Vector3& axis) {
        const float length = std::sqrt(LengthSquared(axis));
        // A zero axis would also pass the test below as 0 >= 0 and report touching boxes as apart.
        if (length < 1e-6f) return false;  // parallel edges: the face axes decide
        // Each box's reach summed on its own and then added, so that swapping the boxes gives the
        // same sums to the last bit: a pair's answer does not hang on which side came first.
        float reachA = 0.0f;
        float reachB = 0.0f;
        for (int i = 0; i < 3; ++i) {
            reachA += a.halfExtents[i] * std::abs(glm::dot(axesA[i], axis));
            reachB += b.halfExtents[i] * std::abs(glm::dot(axesB[i], axis));
        }
        // Cross products are not unit length, so the margin is scaled by the axis length like the
        // other terms. With half extents 1 and 1, offset 3 and margin 0.5 along a unit axis, 3 >=
        // 2.5 separates.
        return std::abs(glm::dot(offset, axis)) >= margin * length + (reachA + reachB);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(axesA[i], axesB[j]))) return false;
        }
    }
    return true;
}

std::optional<ShapeRayHit> RaycastSphere(const WorldShape& sphere, const Vector3& origin,
                                         const Vector3& direction, float maxDistance) {
    const Vector3 fromCenter = origin - sphere.center;
    const float along = glm::dot(fromCenter, direction);
    const float outside = LengthSquared(fromCenter) - sphere.radius * sphere.radius;
    if (outside < 0.0f || along > 0.0f) return std::nullopt;  // starts inside, or points away
    // With a unit direction the hit distance t solves t² + 2·along·t + outside = 0, and the
    // smaller root is the entry. From 5 units before a sphere of radius 1: along -5, outside 24,
    // discriminant 1, distance 4.
    const float discriminant = along * along - outside;
    if (discriminant < 0.0f) return std::nullopt;
    const float distance = -along - std::sqrt(discriminant);
    if (distance > maxDistance) return std::nullopt;
    const Vector3 point = origin + direction * distance;
    return ShapeRayHit{distance, glm::normalize(point - sphere.center)};
}

// Slab test in the box's own frame; the entering slab gives the normal.
std::optional<ShapeRayHit> RaycastBox(const WorldShape& box, const Vector3& origin, const Vector3& direction,
                                      float maxDistance) {
    const Quaternion toLocal = glm::conjugate(box.rotation);
    const Vector3 start = toLocal * (origin - box.center);
    const Vector3 heading = toLocal * direction;
    // The ray is inside the box between the latest slab entry and the earliest slab exit.
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    Vector3 normal{0.0f};
    for (int i = 0; i < 3; ++i) {
        const float half = box.halfExtents[i];
        // A ray parallel to the slab never crosses its planes, so it misses unless it starts
        // between them; skipping also avoids a division by nearly zero.
        if (std::abs(heading[i]) < 1e-12f) {
            if (start[i] < -half || start[i] > half) return std::nullopt;
            continue;
        }
        // The near plane is the one the ray meets first, chosen by the heading's sign. Half 1,
        // start -5, heading 1 gives near 4, far 6 and a normal of -1.
        const float near = ((heading[i] > 0.0f ? -half : half) - start[i]) / heading[i];
        const float far = ((heading[i] > 0.0f ? half : -half) - start[i]) / heading[i];
        if (near > enter) {
            enter = near;
            normal = Vector3(0.0f);
            normal[i] = heading[i] > 0.0f ? -1.0f : 1.0f;
        }
        exit = std::min(exit, far);
    }
    // A negative `enter` covers both a start inside the box and a box behind the ray; a start on
    // the face it enters by counts as a hit at 0.
    if (enter > exit || enter < 0.0f || enter > maxDistance) return std::nullopt;
    return ShapeRayHit{enter, box.rotation * normal};
}
}  // namespace

WorldShape WorldShape::Placed(const Vector3& position, const Quaternion& orientation) const {
    WorldShape placed = *this;
    placed.center = position + orientation * center;
    // The shape's own rotation applies first, then the object's; swapping the factors would turn
    // it about the wrong axes.
    placed.rotation = orientation * rotation;
    return placed;
}

Bounds WorldShape::GetBounds() const {
    if (type == ShapeType::Sphere) return Bounds(center, Vector3(radius * 2.0f));
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Vector3 extents{0.0f};
    // Absolute values add up the farthest reach of any corner. A box with halves of 1 turned 45
    // degrees about z reaches about 1.414 along x and y.
    for (int i = 0; i < 3; ++i)
        extents += glm::abs(axes[i]) * halfExtents[i];
    return Bounds(center, extents * 2.0f);
}

bool ShapesTouch(const WorldShape& a, const WorldShape& b, float margin) {
    if (a.type == ShapeType::Sphere && b.type == ShapeType::Sphere) return SpheresTouch(a, b, margin);
    if (a.type == ShapeType::Box && b.type == ShapeType::Box) return BoxesTouch(a, b, margin);
    // The sphere goes first whichever side it came from, so a mixed pair answers the same in both
    // orders.
    return a.type == ShapeType::Sphere ? SphereTouchesBox(a, b, margin) : SphereTouchesBox(b, a, margin);
}

std::optional<ShapeRayHit> RaycastShape(const WorldShape& shape, const Vector3& origin,
                                        const Vector3& direction, float maxDistance) {
    return shape.type == ShapeType::Sphere ? RaycastSphere(shape, origin, direction, maxDistance)
                                           : RaycastBox(shape, origin, direction, maxDistance);
}

}  // namespace Engine
