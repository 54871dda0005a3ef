#pragma once

#include <array>

#include "engine/MathTypes.h"

namespace SdlGlBackend {

/// The six planes of a view volume taken from its view-projection matrix, each pointing inward,
/// for keeping what lies wholly outside the picture out of the draw lists.
class Frustum {
public:
    explicit Frustum(const Engine::Matrix4x4& viewProjection);

    /// False only when the sphere lies wholly outside one of the planes (a sphere near a corner
    /// may pass without showing; nothing visible is ever refused).
    bool Touches(const Engine::Vector3& centre, float radius) const;

private:
    std::array<Engine::Vector4, 6> _planes;  // xyz the unit normal, w the offset
};

}  // namespace SdlGlBackend
