#include "engine/Light.h"

#include "engine/GameObject.h"

namespace Engine {

namespace {
// Never destroyed: lights owned by the world may be deleted after static destructors have run.
std::vector<Light*>& Lights() {
    static auto* lights = new std::vector<Light*>();
    return *lights;
}
}  // namespace

Light::Light(LightType type) : _type(type) {
    Lights().push_back(this);
}

Light::~Light() {
    std::erase(Lights(), this);
}

std::vector<Light*> Light::ActiveLights() {
    std::vector<Light*> active;
    for (Light* light : Lights()) {
        if (light->IsActiveAndEnabled()) active.push_back(light);
    }
    return active;
}

Vector3 Light::Direction() const {
    return GetTransform().Forward();
}

}  // namespace Engine
