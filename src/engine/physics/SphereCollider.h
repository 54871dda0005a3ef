#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A sphere around `Center` (in the object's space). Its world radius is `Radius` times the
/// largest axis of the object's world scale.
class SphereCollider final : public Collider {
public:
    const Vector3& Center() const { return _center; }
    void SetCenter(const Vector3& center) { _center = center; }
    float Radius() const { return _radius; }
    /// Negative radii count as their size.
    void SetRadius(float radius) { _radius = radius; }

    WorldShape ScaledShape(const Vector3& lossyScale) const override;

private:
    Vector3 _center{0.0f};
    float _radius = 0.5f;
};

}  // namespace Engine
