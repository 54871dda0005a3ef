/*
 * Ties a collider's place in the physics world to its enabled state. World shapes are worked out
 * from the transform on each request, so they show moves made since the last step.
 */
#include "engine/physics/Collider.h"

#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

Collider::~Collider() {
    // Only a silent teardown (world reset) gets here still registered; OnDisable ran otherwise.
    PhysicsWorld::RemoveCollider(*this, ContactEnd::Silent);
}

void Collider::OnEnable() {
    PhysicsWorld::AddCollider(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::RemoveCollider(*this, ContactEnd::Notify);
}

Rigidbody* Collider::AttachedRigidbody() const {
    // A collider outside the world has no body, even when its object holds a registered one.
    if (!IsInWorld()) return nullptr;
    Rigidbody* body = GetGameObject().GetComponent<Rigidbody>();
    return body != nullptr && body->IsInWorld() ? body : nullptr;
}

WorldShape Collider::CurrentShape() const {
    const Transform& transform = GetTransform();
    return ScaledShape(transform.LossyScale()).Placed(transform.Position(), transform.Rotation());
}

Engine::Bounds Collider::Bounds() const {
    return CurrentShape().GetBounds();
}

}  // namespace Engine
