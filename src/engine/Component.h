#pragma once

#include "engine/Object.h"

namespace Engine {

class Behaviour;
class GameObject;
class Transform;

/// Something attached to a game object. Owned by its game object; deleted with it.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    /// The owning object's name.
    const std::string& Name() const;

    /// This component as a behaviour, or null: known when it was attached, so the frame loop
    /// and the contact delivery never cast.
    Behaviour* AsBehaviour() const { return _behaviour; }

protected:
    Component() = default;

private:
    friend class GameObject;
    GameObject* _gameObject = nullptr;
    Behaviour* _behaviour = nullptr;
};

}  // namespace Engine
