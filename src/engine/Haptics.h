#pragma once

#include <cstdint>

namespace Engine {

/// The platform's ready-made vibration patterns.
enum class HapticPreset : std::uint8_t {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

/// A single short tap. Intensity and sharpness in [0, 1].
struct TransientHaptic {
    float intensity = 0.0f;
    float sharpness = 0.0f;
    bool alsoRumbleController = false;
};

/// A buzz that lasts `duration` seconds. Intensity and sharpness in [0, 1].
struct ContinuousHaptic {
    float intensity = 0.0f;
    float sharpness = 0.0f;
    float duration = 0.0f;
    /// Played instead on devices that cannot buzz continuously.
    HapticPreset fallback = HapticPreset::None;
    bool alsoRumbleController = false;
    /// May be driven from a worker thread on platforms that need one.
    bool threaded = false;
    bool fullIntensity = true;
};

/// A vibration motor (or none).
class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;
    virtual void PlayPreset(HapticPreset preset) = 0;
    virtual void PlayTransient(const TransientHaptic& haptic) = 0;
    virtual void PlayContinuous(const ContinuousHaptic& haptic) = 0;
    /// Ends the running continuous haptic, if any.
    virtual void StopContinuous() = 0;
    /// Ends every haptic.
    virtual void StopAll() = 0;
};

class DesktopHaptics;

/// The haptics facility game code calls. Without a device of its own it uses the desktop one,
/// which feels nothing and records every call.
class Haptics {
public:
    static void PlayPreset(HapticPreset preset);
    static void PlayTransient(const TransientHaptic& haptic);
    static void PlayContinuous(const ContinuousHaptic& haptic);
    static void StopContinuous();
    static void StopAll();

    /// The device calls go to; not owned. Null restores the desktop device.
    static void SetDevice(HapticsDevice* device);
    /// The built-in desktop device and its record of calls.
    static DesktopHaptics& Desktop();

    /// Back to the desktop device with an empty record.
    static void Reset();
};

}  // namespace Engine
