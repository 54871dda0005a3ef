#include "backend/sdl_gl/Frustum.h"

#include <glm/glm.hpp>

namespace SdlGlBackend {

Frustum::Frustum(const Engine::Matrix4x4& m) {
    // A clip-space point is inside when -w <= x, y, z <= w; each bound is a plane in world space
    // made of the matrix's rows (glm stores columns, so row i is m[*][i]).
    const auto row = [&m](int i) { return Engine::Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Engine::Vector4 w = row(3);
    _planes = {w + row(0), w - row(0), w + row(1), w - row(1), w + row(2), w - row(2)};
    for (Engine::Vector4& plane : _planes) {
        const float length = glm::length(Engine::Vector3(plane));
        if (length > 0.0f) plane /= length;
    }
}

bool Frustum::Touches(const Engine::Vector3& centre, float radius) const {
    for (const Engine::Vector4& plane : _planes)
        if (glm::dot(Engine::Vector3(plane), centre) + plane.w < -radius) return false;
    return true;
}

}  // namespace SdlGlBackend
