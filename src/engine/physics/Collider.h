#pragma once

#include "engine/Behaviour.h"
#include "engine/Bounds.h"
#include "engine/WorldShape.h"
#include "engine/physics/PhysicsHandle.h"

namespace Engine {

class Rigidbody;

/// A shape that touches other colliders and stops rays. While it is enabled on an active object
/// it is in the physics world: it takes its transform's world pose and scale at every step, and
/// it moves with the rigid body on its own object when there is one. Leaving the world (disable,
/// deactivation, destruction) ends its contacts at once with exit callbacks.
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    /// A trigger reports overlaps and pushes nothing. Switching ends the contacts of the old kind
    /// and starts those of the new one at the next step.
    void SetIsTrigger(bool isTrigger) { _isTrigger = isTrigger; }

    /// The rigid body this collider moves with (the one on its object while both are in the
    /// world), or null for a static collider.
    Rigidbody* AttachedRigidbody() const;

    /// The world box around the shape at the transform's current pose.
    Engine::Bounds Bounds() const;

    /// In the physics world now.
    bool IsInWorld() const { return _handle.IsSet(); }

    /// The shape relative to its object for the object's world scale (offset scaled, no turn).
    virtual WorldShape ScaledShape(const Vector3& lossyScale) const = 0;

    /// The shape at the transform's current world pose.
    WorldShape CurrentShape() const;

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    bool _isTrigger = false;
    Detail::PhysicsHandle _handle;
};

}  // namespace Engine
