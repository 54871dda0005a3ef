#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A box of `Size` around `Center`, both in the object's space, turned with the object.
class BoxCollider final : public Collider {
public:
    const Vector3& Center() const { return _center; }
    void SetCenter(const Vector3& center) { _center = center; }
    const Vector3& Size() const { return _size; }
    /// Negative sizes count as their magnitude.
    void SetSize(const Vector3& size) { _size = size; }

    WorldShape ScaledShape(const Vector3& lossyScale) const override;

private:
    Vector3 _center{0.0f};
    Vector3 _size{1.0f};
};

}  // namespace Engine
