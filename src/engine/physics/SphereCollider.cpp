/*
 * Builds the world-scaled sphere from the local one: radius 0.5 under scale (1, -3, 2) becomes
 * 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

namespace Engine {

WorldShape SphereCollider::ScaledShape(const Vector3& lossyScale) const {
    const Vector3 scale = glm::abs(lossyScale);
    WorldShape shape;
    shape.type = ShapeType::Sphere;
    // The signed scale is used, so a mirrored axis also mirrors the centre.
    shape.center = lossyScale * _center;
    shape.radius = std::abs(_radius) * std::max({scale.x, scale.y, scale.z});
    return shape;
}

}  // namespace Engine
