/*
 * Builds axis-aligned boxes and tests them axis by axis, comparing centre distances with half
 * sizes.
 */
#include "engine/Bounds.h"

namespace Engine {

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
    return Bounds((min + max) * 0.5f, max - min);
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 offset = glm::abs(point - _center);
    return offset.x <= _extents.x && offset.y <= _extents.y && offset.z <= _extents.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    // Centres 5 apart with half sizes 2 and 3 give 0, a touch.
    const Vector3 gap = glm::abs(other._center - _center) - (_extents + other._extents);
    return gap.x <= 0.0f && gap.y <= 0.0f && gap.z <= 0.0f;
}

}  // namespace Engine
