#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/MathTypes.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

/// Whether a ray cast stops at trigger colliders.
enum class RaycastTriggers { Hit, Ignore };

/// The physics facade: named layers with a collision matrix, gravity, ray casts and the fixed
/// step that moves rigid bodies and reports contacts. Colliders and rigid bodies join the world
/// by being enabled on an active object (see Collider and Rigidbody).
///
/// Contacts: two colliders touch when their layers collide in the matrix, they are on different
/// objects, and either one of them is a trigger (overlap, reported as trigger enter/stay/exit) or
/// both are solid and at least one moves with a dynamic rigid body (a gap under ContactOffset,
/// reported as collision enter/stay/exit). Triggers need no rigid body on either side.
class Physics {
public:
    static constexpr int LayerCount = 32;
    static constexpr int AllLayers = -1;
    /// Solid colliders closer than this (world units) count as touching, so resting bodies stay
    /// in contact.
    static constexpr float ContactOffset = 0.01f;

    /// Names a layer (0..31); an empty name clears it. Layer 0 starts as "Default".
    static void SetLayerName(int layer, std::string name);

    /// Stops (or restores) contacts between colliders on the two layers; both orders at once.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    /// Acceleration of dynamic bodies that use gravity, in units/s^2; (0, -9.81, 0) at start.
    static const Vector3& Gravity();
    static void SetGravity(const Vector3& gravity);

    /// The nearest collider on `layerMask` that the ray enters within `maxDistance`, read from
    /// the colliders' current transforms; `hit` (optional) receives it. Rays that start inside a
    /// collider do not hit it. A zero direction hits nothing.
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = AllLayers,
                        RaycastHit* hit = nullptr, RaycastTriggers triggers = RaycastTriggers::Hit);

    /// Advances the simulation by `deltaTime` seconds: colliders take their transforms' poses,
    /// dynamic bodies move and write their poses back, then contact callbacks run. The frame
    /// loop calls it once per fixed step, after FixedUpdate.
    static void Step(float deltaTime);

    /// Colliders and rigid bodies in the world now.
    static int ColliderCount();
    static int RigidbodyCount();
    /// Pairs touching since the last step.
    static int ContactCount();

    /// Empties the world and restores default layer names, matrix and gravity.
    static void Reset();

private:
    friend class LayerMask;
    friend class PhysicsWorld;

    static const std::string& LayerName(int layer);
    /// Bit b set: `layer` meets layer b. Out-of-range layers count as layer 0.
    static std::uint32_t CollisionMask(int layer);
};

}  // namespace Engine
