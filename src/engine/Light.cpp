/*
 * Keeps each light in the shared InstanceList from construction to destruction, so ActiveLights
 * can filter that list by the lights' current state on every call.
 */
#include "engine/Light.h"

#include "engine/GameObject.h"
#include "engine/InstanceList.h"

namespace Engine {

Light::Light(LightType type) : _type(type) {
    InstanceList<Light>::Add(this);
}

Light::~Light() {
    InstanceList<Light>::Remove(this);
}

std::vector<Light*> Light::ActiveLights() {
    std::vector<Light*> active;
    for (Light* light : InstanceList<Light>::All()) {
        if (light->IsActiveAndEnabled()) active.push_back(light);
    }
    return active;
}

Vector3 Light::Direction() const {
    return GetTransform().Forward();
}

}  // namespace Engine
