#pragma once

#include <functional>
#include <map>

#include "engine/Haptics.h"

namespace Dunvarra::Common {

enum class EContinuousType { Default = 0, CoinFX = 1 };

struct ContinuousInfo {
    float Intensity = 0.0f;  // [0, 1]
    float Sharpness = 0.0f;  // [0, 1]
};

/// The game's vibration presets over the haptics facility, with a rate limit so rapid hits do
/// not flood the motor. Every play call is skipped while the player's haptic option is off.
class HapticUtil {
public:
    /// Plays a preset; light and soft impacts are rate-limited.
    static void Haptic(Engine::HapticPreset type);
    /// A faint tap, rate-limited.
    static void Haptic_EnemyHit();
    /// A short buzz, rate-limited.
    static void Haptic_ItemHit();
    /// A buzz of the type's intensity and sharpness for `duration` seconds, after stopping the
    /// one this utility started before.
    static void PlayContinuous(EContinuousType type, float duration);
    /// Stops the buzz this utility started, if it still counts one as running.
    static void StopContinuous();
    static void StopAllHaptic();

    /// Reads the player's haptic option; without one, haptics are on.
    static void SetHapticOption(std::function<bool()> isHapticOn);

    static void Reset();

private:
    static bool IsOn();
    /// Passes at most once per interval and then restarts the interval.
    static bool PassRateLimit();

    static constexpr double _interval = 0.05;
    static inline double _lastHapticAt = 0.0;
    static inline bool _isPlayingContinuous = false;
    static inline const std::map<EContinuousType, ContinuousInfo> _continuousInfoSet{
        {EContinuousType::Default, {0.4f, 0.6f}},
        {EContinuousType::CoinFX, {0.4f, 0.4f}},
    };
    static inline std::function<bool()> _isHapticOn;
};

}  // namespace Dunvarra::Common
