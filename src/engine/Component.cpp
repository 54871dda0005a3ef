/*
 * Forwards lookups to the owning game object, which must be set first.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

const std::string& Component::Name() const {
    return _gameObject->Name();
}

}  // namespace Engine
