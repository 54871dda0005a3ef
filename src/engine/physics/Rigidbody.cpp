/*
 * Holds the script-facing state of a rigid body and hands the body to the physics world while it
 * is enabled. Setters never touch the Bullet world: they store a value, clamped or normalized
 * where needed, and most raise a flag marking settings or velocity as changed. Forces either add
 * up in a pending sum or change the stored velocity at once.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {
// Keeps the mass above zero, because AddForce divides impulses by it.
constexpr float MinimumMass = 1e-7f;

bool Frozen(RigidbodyConstraints constraints, RigidbodyConstraints axis) {
    return (constraints & axis) != RigidbodyConstraints::None;
}
}  // namespace

Rigidbody::~Rigidbody() {
    // Leaves the world here too, so that no entry outlives the object.
    PhysicsWorld::RemoveRigidbody(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::AddRigidbody(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::RemoveRigidbody(*this);
}

void Rigidbody::SetMass(float mass) {
    _mass = std::max(mass, MinimumMass);
    _settingsChanged = true;
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (_isKinematic == isKinematic) return;
    _isKinematic = isKinematic;
    _settingsChanged = true;
}

void Rigidbody::SetUseGravity(bool useGravity) {
    _useGravity = useGravity;
    _settingsChanged = true;
}

void Rigidbody::SetDrag(float drag) {
    _drag = std::max(drag, 0.0f);
    _settingsChanged = true;
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    _angularDrag = std::max(angularDrag, 0.0f);
    _settingsChanged = true;
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    _settingsChanged = true;
}

bool Rigidbody::FreezeRotation() const {
    // True only when every bit of the mask is set; a body with just some of them frozen gives
    // false.
    return (_constraints & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation;
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    // Touches only the rotation bits, so frozen position axes stay frozen.
    SetConstraints(freeze ? _constraints | RigidbodyConstraints::FreezeRotation
                          : _constraints & ~RigidbodyConstraints::FreezeRotation);
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    _velocity = velocity;
    _velocityChanged = true;
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    _angularVelocity = angularVelocity;
    _velocityChanged = true;
}

void Rigidbody::MovePosition(const Vector3& position) {
    _movePosition = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    _moveRotation = glm::normalize(rotation);
}

Vector3 Rigidbody::LinearFactor() const {
    return Vector3(Frozen(_constraints, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                   Frozen(_constraints, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                   Frozen(_constraints, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (_isKinematic) return;
    // Zeroes the frozen axes first, so no mode can push along them.
    const Vector3 free = force * LinearFactor();
    switch (mode) {
        case ForceMode::Force:
            _pendingForce += free;
            return;
        case ForceMode::Acceleration:
            // Multiplies by mass to store a force: acceleration 3 at mass 2 adds 6.
            _pendingForce += free * _mass;
            return;
        case ForceMode::Impulse:
            // An impulse of 10 at mass 2 adds 5 to the velocity; going through SetVelocity also
            // raises the velocity flag.
            SetVelocity(_velocity + free / _mass);
            return;
        case ForceMode::VelocityChange:
            SetVelocity(_velocity + free);
            return;
    }
}

void Rigidbody::ResetInertiaTensor() {
    // Computes nothing here, only marks the settings as changed.
    _settingsChanged = true;
}

}  // namespace Engine
