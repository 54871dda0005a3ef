#pragma once

#include "engine/MathTypes.h"
#include "engine/Transform.h"

namespace Dunvarra::Battle::Flight {

/// Exactly zero: the "no override" value of positions and directions.
inline bool IsZero(const Engine::Vector3& v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

/// Moves by a world offset. The offset is turned and scaled into the parent's space directly
/// (no skew in the chain, as LossyScale assumes) instead of going through the parent's world
/// matrix and its inverse: this runs for every bullet every frame.
inline void MoveBy(Engine::Transform& transform, const Engine::Vector3& worldOffset) {
    const Engine::Transform* parent = transform.Parent();
    if (parent == nullptr) {
        transform.SetLocalPosition(transform.LocalPosition() + worldOffset);
        return;
    }
    const Engine::Vector3 scale = parent->LossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) {
        transform.SetPosition(transform.Position() + worldOffset);
        return;
    }
    transform.SetLocalPosition(transform.LocalPosition() +
                               parent->InverseTransformDirection(worldOffset) / scale);
}

/// One frame of straight flight: moves by velocity x deltaTime and faces the velocity. The turn
/// is only recomputed when the velocity differs from `facedAlong` (the velocity the object was
/// last turned to; set it to zero to force a turn). A still object (a hit box) is left where its
/// parent carries it.
inline void Advance(Engine::Transform& transform, const Engine::Vector3& velocity, float deltaTime,
                    Engine::Vector3& facedAlong) {
    if (IsZero(velocity)) return;
    MoveBy(transform, velocity * deltaTime);
    if (velocity != facedAlong) {
        transform.SetForward(velocity);
        facedAlong = velocity;
    }
}

}  // namespace Dunvarra::Battle::Flight
