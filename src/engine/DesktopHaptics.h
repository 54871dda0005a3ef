#pragma once

#include <vector>

#include "engine/Haptics.h"

namespace Engine {

/// The haptics device of machines without a vibration motor: every call is accepted, felt by
/// nobody, and kept in order so tests can read what the game asked for.
class DesktopHaptics final : public HapticsDevice {
public:
    enum class CallKind { Preset, Transient, Continuous, StopContinuous, StopAll };

    struct Call {
        CallKind kind;
        HapticPreset preset = HapticPreset::None;  // Preset only
        TransientHaptic transient;                 // Transient only
        ContinuousHaptic continuous;               // Continuous only
    };

    void PlayPreset(HapticPreset preset) override { _calls.push_back({CallKind::Preset, preset, {}, {}}); }
    void PlayTransient(const TransientHaptic& haptic) override {
        _calls.push_back({CallKind::Transient, HapticPreset::None, haptic, {}});
    }
    void PlayContinuous(const ContinuousHaptic& haptic) override {
        _calls.push_back({CallKind::Continuous, HapticPreset::None, {}, haptic});
    }
    void StopContinuous() override {
        _calls.push_back({CallKind::StopContinuous, HapticPreset::None, {}, {}});
    }
    void StopAll() override { _calls.push_back({CallKind::StopAll, HapticPreset::None, {}, {}}); }

    const std::vector<Call>& Calls() const { return _calls; }
    void Clear() { _calls.clear(); }

private:
    std::vector<Call> _calls;
};

}  // namespace Engine
