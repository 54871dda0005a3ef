/*
 * Holds the scene-wide lighting state in function-local statics that the static accessors read and
 * write. The look and the quality are stored apart and combined only when the effective look is
 * asked for.
 */
#include "engine/RenderSettings.h"

#include "engine/FacadeReset.h"

namespace Engine {

namespace {
// Built on first use, so static initialisers in other files can call it whatever their order.
Color& Ambient() {
    static Color ambient = RenderSettings::DefaultAmbientLight;
    return ambient;
}

SceneLook& CurrentLook() {
    static SceneLook look;
    return look;
}

RenderQuality& CurrentQuality() {
    static RenderQuality quality = RenderQuality::High;
    return quality;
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

RenderQuality RenderSettings::Quality() {
    return CurrentQuality();
}
void RenderSettings::SetQuality(RenderQuality quality) {
    CurrentQuality() = quality;
}

// Reduces a copy, so the look that was set stays intact and returns in full once the quality is
// High again. On Low a detailBias of 1.0 comes out as 0.5.
SceneLook RenderSettings::EffectiveLook() {
    SceneLook look = CurrentLook();
    if (CurrentQuality() == RenderQuality::Low) {
        look.shadows = false;
        look.glow = false;
        look.detailBias *= 0.5f;
    }
    return look;
}

void RenderSettings::Reset() {
    Ambient() = DefaultAmbientLight;
    CurrentLook() = {};
    CurrentQuality() = RenderQuality::High;
}

}  // namespace Engine
