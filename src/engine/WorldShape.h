#pragma once

#include <optional>

#include "engine/Bounds.h"
#include "engine/MathTypes.h"

namespace Engine {

enum class ShapeType { Sphere, Box };

/// A collider's shape placed in space: a sphere, or a box turned by `rotation`. Sizes are final
/// (scale already applied). The exact geometry behind contact reports and ray casts.
struct WorldShape {
    ShapeType type = ShapeType::Sphere;
    Vector3 center{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float radius = 0.0f;        // spheres
    Vector3 halfExtents{0.0f};  // boxes

    /// This shape, given relative to an object, moved to the object's world pose.
    WorldShape Placed(const Vector3& position, const Quaternion& orientation) const;

    /// The world box around the shape.
    Bounds GetBounds() const;

    bool operator==(const WorldShape&) const = default;
};

/// The shapes are nearer than `margin` (a gap below it; 0 asks for a true overlap).
bool ShapesTouch(const WorldShape& a, const WorldShape& b, float margin);

struct ShapeRayHit {
    float distance = 0.0f;
    Vector3 normal{0.0f};
};

/// Where a ray enters the shape within `maxDistance`; a ray that starts inside misses it.
/// `direction` has unit length.
std::optional<ShapeRayHit> RaycastShape(const WorldShape& shape, const Vector3& origin,
                                        const Vector3& direction, float maxDistance);

}  // namespace Engine
