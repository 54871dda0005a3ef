/*
 * Forwards each haptic call to one current device, kept in a shared static next to the built-in
 * desktop device. The pointer starts at the desktop device and SetDevice replaces null with it, so
 * the forwarding methods need no null check.
 */
#include "engine/Haptics.h"

#include "engine/DesktopHaptics.h"
#include "engine/FacadeReset.h"

namespace Engine {

namespace {
struct HapticsState {
    DesktopHaptics desktop;
    HapticsDevice* device = &desktop;
};

HapticsState& State() {
    static HapticsState state;
    return state;
}

HapticsDevice& Device() {
    return *State().device;
}

const FacadeReset::Registrar hapticsReset{"Haptics", FacadeReset::ServiceOrder, [] { Haptics::Reset(); }};
}  // namespace

void Haptics::PlayPreset(HapticPreset preset) {
    Device().PlayPreset(preset);
}
void Haptics::PlayTransient(const TransientHaptic& haptic) {
    Device().PlayTransient(haptic);
}
void Haptics::PlayContinuous(const ContinuousHaptic& haptic) {
    Device().PlayContinuous(haptic);
}
void Haptics::StopContinuous() {
    Device().StopContinuous();
}
void Haptics::StopAll() {
    Device().StopAll();
}

void Haptics::SetDevice(HapticsDevice* device) {
    // The device must outlive its use here, until another is set or Reset runs.
    State().device = device != nullptr ? device : &State().desktop;
}

DesktopHaptics& Haptics::Desktop() {
    return State().desktop;
}

void Haptics::Reset() {
    // Restored field by field: assigning a fresh HapticsState would copy a pointer into the
    // temporary's own desktop device.
    State().desktop.Clear();
    State().device = &State().desktop;
}

}  // namespace Engine
