#pragma once

#include "engine/MathTypes.h"

namespace Engine {

class Collider;

/// What a ray cast found: the world point where the ray entered a collider, the surface normal
/// there, the distance from the ray's origin and the collider (valid until it is destroyed).
struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
};

}  // namespace Engine
