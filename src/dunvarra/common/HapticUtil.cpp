/*
 * Filters vibration requests before they reach the engine's haptics. A play call asks the player's
 * option first, and the rapid kinds then have to pass a shared interval of 0.05 seconds. The time
 * of the last haptic and the flag for a running buzz are static, so all callers share them until
 * Reset puts them back.
 */
#include "dunvarra/common/HapticUtil.h"

#include "engine/FacadeReset.h"
#include "engine/Time.h"

namespace Dunvarra::Common {

namespace {
// Game time is summed from frame lengths; a gap of exactly the interval must count as enough.
constexpr double intervalTolerance = 1e-6;

const Engine::FacadeReset::Registrar hapticUtilReset{"HapticUtil", Engine::FacadeReset::GameOrder,
                                                     [] { HapticUtil::Reset(); }};
}  // namespace

void HapticUtil::Haptic(Engine::HapticPreset type) {
    if (!IsOn()) return;
    const bool limited =
        type == Engine::HapticPreset::LightImpact || type == Engine::HapticPreset::SoftImpact;
    if (limited) {
        if (!PassRateLimit()) return;
    } else {
        // Other presets skip the limit but still restart the interval, so a light impact 0.02
        // seconds later is dropped.
        _lastHapticAt = Engine::Time::GameTime();
    }
    Engine::Haptics::PlayPreset(type);
}

void HapticUtil::Haptic_EnemyHit() {
    // The option is asked first, so a muted hit does not use up the interval.
    if (!IsOn() || !PassRateLimit()) return;
    Engine::Haptics::PlayTransient({.intensity = 0.05f, .sharpness = 0.0f, .alsoRumbleController = true});
}

void HapticUtil::Haptic_ItemHit() {
    if (!IsOn() || !PassRateLimit()) return;
    Engine::Haptics::PlayContinuous({.intensity = 0.35f,
                                     .sharpness = 0.25f,
                                     .duration = 0.1f,
                                     .fallback = Engine::HapticPreset::LightImpact,
                                     .alsoRumbleController = true,
                                     .threaded = true,
                                     .fullIntensity = true});
}

void HapticUtil::PlayContinuous(EContinuousType type, float duration) {
    if (!IsOn()) return;
    // Runs before the lookup, so a type without an entry still ends the old buzz and starts none.
    if (_isPlayingContinuous) StopContinuous();
    const auto info = _continuousInfoSet.find(type);
    if (info == _continuousInfoSet.end()) return;
    Engine::Haptics::PlayContinuous({.intensity = info->second.Intensity,
                                     .sharpness = info->second.Sharpness,
                                     .duration = duration,
                                     .fallback = Engine::HapticPreset::None,
                                     .alsoRumbleController = false,
                                     .threaded = false,
                                     .fullIntensity = true});
    _isPlayingContinuous = true;
}

void HapticUtil::StopContinuous() {
    if (!_isPlayingContinuous) return;
    Engine::Haptics::StopContinuous();
    _isPlayingContinuous = false;
}

void HapticUtil::StopAllHaptic() {
    Engine::Haptics::StopAll();
}

void HapticUtil::SetHapticOption(std::function<bool()> isHapticOn) {
    _isHapticOn = std::move(isHapticOn);
}

void HapticUtil::Reset() {
    // A stamp left from a later game time would make the difference negative and block limited
    // haptics until the clock caught up.
    _lastHapticAt = 0.0;
    _isPlayingContinuous = false;
    _isHapticOn = nullptr;
}

bool HapticUtil::IsOn() {
    return !_isHapticOn || _isHapticOn();
}

bool HapticUtil::PassRateLimit() {
    const double now = Engine::Time::GameTime();
    // With the last one at 1.00, a call at 1.03 fails and leaves the stamp alone, so refused calls
    // do not extend the wait.
    if (now - _lastHapticAt < _interval - intervalTolerance) return false;
    _lastHapticAt = now;
    return true;
}

}  // namespace Dunvarra::Common
