#pragma once

#include <glm/glm.hpp>

#include "engine/MathTypes.h"

namespace Kelvaro::Util::SimpleTF {

/// The normalized blend of two rotations along the shorter way; t is not clamped.
inline Engine::Quaternion NormalizedBlend(const Engine::Quaternion& from, Engine::Quaternion to, float t) {
    if (glm::dot(from, to) < 0.0f) to = -to;
    const Engine::Quaternion blended = from * (1.0f - t) + to * t;
    const float length = glm::length(blended);
    return length > 0.0f ? blended / length : from;
}

}  // namespace Kelvaro::Util::SimpleTF
