/*
 * Maps paths to factory functions and builds objects from them. Both Instantiate forms work inside
 * a construction scope, and the one that takes a pose wraps the other. The registry is emptied
 * through the facade reset.
 */
#include "engine/Templates.h"

#include <map>

#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/io/Log.h"

namespace Engine {

namespace {
// The transparent comparator lets a string_view be looked up without building a string. As a
// function-local static, the map exists on first use, whatever the order of static initialisation.
std::map<std::string, Templates::Factory, std::less<>>& Registry() {
    static std::map<std::string, Templates::Factory, std::less<>> registry;
    return registry;
}

const FacadeReset::Registrar templatesReset{"Templates", FacadeReset::ServiceOrder,
                                            [] { Templates::Reset(); }};
}  // namespace

void Templates::Register(std::string path, Factory factory) {
    Registry()[std::move(path)] = std::move(factory);
}

bool Templates::Exists(std::string_view path) {
    return Registry().find(path) != Registry().end();
}

GameObject* Templates::Instantiate(std::string_view path, Transform* parent) {
    const auto found = Registry().find(path);
    if (found == Registry().end()) {
        Log::Error("No template is registered at '" + std::string(path) + "'");
        return nullptr;
    }
    World::ConstructionScope scope;
    // The factory receives the parent and returns a reference, so null comes only from an unknown
    // path.
    return &found->second(parent);
}

GameObject* Templates::Instantiate(std::string_view path, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent) {
    World::ConstructionScope scope;  // the pose is in place before anything wakes
    GameObject* object = Instantiate(path, parent);
    if (object != nullptr) {
        // Applied after the factory has run, so this pose replaces one the factory set.
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetRotation(rotation);
    }
    return object;
}

void Templates::Reset() {
    Registry().clear();
}

}  // namespace Engine
