#pragma once

#include <cstdint>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/Physics.h"

namespace Engine {

class Collider;
class Rigidbody;

/// Who finds the pairs that involve a trigger: the trigger grid (the default), or the Bullet
/// broadphase with every trigger in it as a collision object, as the engine once did. Both give
/// the same contacts; the second is kept for the test that proves it.
enum class TriggerPairs { Grid, Broadphase };

/// The simulation behind the Physics facade: the Bullet world, one entry per collider and rigid
/// body in it, and the contact tracker. Engine-internal: Collider and Rigidbody register here
/// from their enable/disable callbacks; game code uses Physics.
///
/// The Bullet world only changes inside Step (and when entries leave), so callbacks may add and
/// remove components at any time; additions take effect at the next step.
class PhysicsWorld {
public:
    static void AddCollider(Collider& collider);
    /// Does nothing when the collider is not in the world.
    static void RemoveCollider(Collider& collider, ContactEnd end);
    static void AddRigidbody(Rigidbody& rigidbody);
    static void RemoveRigidbody(Rigidbody& rigidbody);

    static void Step(float deltaTime);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                        std::uint32_t layerMask, RaycastHit* hit, RaycastTriggers triggers);
    static void GravityChanged();
    /// Takes effect at the next step; a reset goes back to the grid.
    static void SetTriggerPairs(TriggerPairs source);

    static int ColliderCount();
    static int RigidbodyCount();
    static int ContactCount();

    /// Drops every entry and the Bullet world; components still alive read as out of it.
    static void Reset();

    /// The Bullet side, defined in the source file only.
    class Simulation;
};

}  // namespace Engine
