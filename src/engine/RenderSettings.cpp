/*
 * Holds the ambient colour in a function-local static, so it is ready whenever it is first used,
 * and registers Reset with FacadeReset. Readers get a copy, so changes go through SetAmbientLight.
 */
#include "engine/RenderSettings.h"

#include "engine/FacadeReset.h"

namespace Engine {

namespace {
Color& Ambient() {
    static Color ambient = RenderSettings::DefaultAmbientLight;
    return ambient;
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

void RenderSettings::Reset() {
    Ambient() = DefaultAmbientLight;
}

}  // namespace Engine
