/*
 * Shared helpers for the physics tests: builders that create a named object with a single
 * collider, and a behaviour that writes contact callbacks as text. Tests build objects, attach
 * recorders to a common log, run the world and compare the lines.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

namespace PhysicsTest {

/// Writes "<object>.<callback>(<other object>)" for every contact callback it receives.
class ContactRecorder : public Engine::Behaviour {
public:
    // Keeps a reference, so the log must outlive the recorder.
    explicit ContactRecorder(std::vector<std::string>& log) : _log(log) {}
    void OnTriggerEnter(Engine::Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Engine::Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Engine::Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(Engine::Collider& other) override { Note("CollisionEnter", other); }
    void OnCollisionStay(Engine::Collider& other) override { Note("CollisionStay", other); }
    void OnCollisionExit(Engine::Collider& other) override { Note("CollisionExit", other); }

private:
    void Note(const char* what, Engine::Collider& other) {
        // The receiver's name comes first, so one contact gives different lines for its two sides,
        // such as "a.TriggerEnter(b)" and "b.TriggerEnter(a)".
        _log.push_back(Name() + "." + what + "(" + other.Name() + ")");
    }
    std::vector<std::string>& _log;
};

/// An object at `position` with one collider of type T.
template <typename T>
T& MakeCollider(const std::string& name, const Engine::Vector3& position, bool trigger) {
    Engine::GameObject& object = Engine::GameObject::Create(name);
    object.GetTransform().SetPosition(position);
    // The collider starts with its default size; the builders below set the real one before any
    // step runs.
    T& collider = object.AddComponent<T>();
    collider.SetIsTrigger(trigger);
    return collider;
}

inline Engine::GameObject& MakeSphere(const std::string& name, const Engine::Vector3& position, float radius,
                                      bool trigger = false) {
    auto& collider = MakeCollider<Engine::SphereCollider>(name, position, trigger);
    collider.SetRadius(radius);
    return collider.GetGameObject();
}

inline Engine::GameObject& MakeBox(const std::string& name, const Engine::Vector3& position,
                                   const Engine::Vector3& size, bool trigger = false) {
    auto& collider = MakeCollider<Engine::BoxCollider>(name, position, trigger);
    // Full edge lengths, not half sizes: height 1 centred at y = -0.5 has its top at 0.
    collider.SetSize(size);
    return collider.GetGameObject();
}

}  // namespace PhysicsTest
