#pragma once

#include "engine/MathTypes.h"

namespace Engine {

/// An axis-aligned box in world space, kept as a centre and half sizes.
class Bounds {
public:
    Bounds() = default;
    Bounds(const Vector3& center, const Vector3& size) : _center(center), _extents(size * 0.5f) {}

    static Bounds FromMinMax(const Vector3& min, const Vector3& max);

    const Vector3& Center() const { return _center; }
    void SetCenter(const Vector3& center) { _center = center; }
    /// Half the size on each axis.
    const Vector3& Extents() const { return _extents; }
    Vector3 Size() const { return _extents * 2.0f; }
    Vector3 Min() const { return _center - _extents; }
    Vector3 Max() const { return _center + _extents; }

    /// The point lies inside or on the surface.
    bool Contains(const Vector3& point) const;
    /// The boxes overlap or touch.
    bool Intersects(const Bounds& other) const;

private:
    Vector3 _center{0.0f};
    Vector3 _extents{0.0f};
};

}  // namespace Engine
