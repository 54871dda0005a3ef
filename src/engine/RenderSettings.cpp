#include "engine/RenderSettings.h"

#include "engine/FacadeReset.h"

namespace Engine {

namespace {
Color& Ambient() {
    static Color ambient = RenderSettings::DefaultAmbientLight;
    return ambient;
}

SceneLook& CurrentLook() {
    static SceneLook look;
    return look;
}

const FacadeReset::Registrar renderSettingsReset{"RenderSettings", FacadeReset::ServiceOrder,
                                                 [] { RenderSettings::Reset(); }};
}  // namespace

Color RenderSettings::AmbientLight() {
    return Ambient();
}
void RenderSettings::SetAmbientLight(const Color& color) {
    Ambient() = color;
}

const SceneLook& RenderSettings::Look() {
    return CurrentLook();
}
void RenderSettings::SetLook(const SceneLook& look) {
    CurrentLook() = look;
}

void RenderSettings::Reset() {
    Ambient() = DefaultAmbientLight;
    CurrentLook() = {};
}

}  // namespace Engine
