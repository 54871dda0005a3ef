#pragma once

#include "engine/MathTypes.h"
#include "engine/Transform.h"

namespace Dunvarra::Battle::Flight {

/// Exactly zero: the "no override" value of positions and directions.
inline bool IsZero(const Engine::Vector3& v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

/// One frame of straight flight: moves by velocity x deltaTime and faces the velocity. A still
/// object (a hit box) is left where its parent carries it.
inline void Advance(Engine::Transform& transform, const Engine::Vector3& velocity, float deltaTime) {
    if (IsZero(velocity)) return;
    transform.SetPosition(transform.Position() + velocity * deltaTime);
    transform.SetForward(velocity);
}

}  // namespace Dunvarra::Battle::Flight
