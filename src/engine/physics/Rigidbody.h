#pragma once

#include <optional>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/physics/PhysicsHandle.h"

namespace Engine {

/// How AddForce changes the velocity: Force and Acceleration act over the next step (Force is
/// divided by the mass); Impulse and VelocityChange change the velocity at once (Impulse is
/// divided by the mass).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Axes a body may not move along or turn around.
enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezePositionZ = 1u << 2,
    FreezeRotationX = 1u << 3,
    FreezeRotationY = 1u << 4,
    FreezeRotationZ = 1u << 5,
    FreezePosition = 0b000111,
    FreezeRotation = 0b111000,
    FreezeAll = 0b111111,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
    return static_cast<RigidbodyConstraints>(~static_cast<unsigned>(a) & 0b111111u);
}

/// Makes the solid colliders on its object one moving body. A dynamic body is simulated (gravity,
/// forces, pushes) and writes its pose back to the transform after every step; moving the
/// transform in between teleports it. A kinematic body follows its transform (or MovePosition)
/// and pushes dynamic bodies without being pushed. Enabled on an active object it is in the
/// world; leaving it clears its velocities.
class Rigidbody final : public Behaviour {
public:
    ~Rigidbody() override;

    /// Kilograms; values below 1e-7 count as 1e-7.
    float Mass() const { return _mass; }
    void SetMass(float mass);
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool isKinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    /// Exponential decay rate of the velocity, per second (0 keeps it).
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float angularDrag);
    RigidbodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    /// All three rotation axes frozen.
    bool FreezeRotation() const;
    void SetFreezeRotation(bool freeze);

    /// Units/s; after a step, the simulated velocity (for kinematic bodies, the one their move
    /// implied). Setting it on a kinematic body has no effect.
    const Vector3& Velocity() const { return _velocity; }
    void SetVelocity(const Vector3& velocity);
    /// Radians/s around each world axis.
    const Vector3& AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const Vector3& angularVelocity);

    /// Moves the body to `position` during the next step: a kinematic body sweeps there (pushing
    /// dynamic ones), a dynamic one is placed there. The transform follows after the step.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    /// No effect on kinematic bodies; frozen axes take no part.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    /// Recomputes the inertia from the mass and the colliders (again after they changed).
    void ResetInertiaTensor();

    /// In the physics world now.
    bool IsInWorld() const { return _handle.IsSet(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    Vector3 LinearFactor() const;

    float _mass = 1.0f;
    bool _isKinematic = false;
    bool _useGravity = true;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    Vector3 _velocity{0.0f};
    Vector3 _angularVelocity{0.0f};

    // Read by the world at the next step.
    bool _settingsChanged = true;
    bool _velocityChanged = true;
    Vector3 _pendingForce{0.0f};
    std::optional<Vector3> _movePosition;
    std::optional<Quaternion> _moveRotation;
    Detail::PhysicsHandle _handle;
};

}  // namespace Engine
