/*
 * Scales a box's center and size; the absolute value keeps half extents non-negative under
 * mirroring scales.
 */
#include "engine/physics/BoxCollider.h"

namespace Engine {

WorldShape BoxCollider::ScaledShape(const Vector3& lossyScale) const {
    WorldShape shape;
    shape.type = ShapeType::Box;
    shape.center = lossyScale * _center;
    shape.halfExtents = glm::abs(_size * lossyScale) * 0.5f;
    return shape;
}

}  // namespace Engine
