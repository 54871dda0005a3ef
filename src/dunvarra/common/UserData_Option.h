#pragma once

#include <functional>

#include "dunvarra/common/UserData_Base.h"

namespace Dunvarra::Common {

/// The haptics and sound switches.
class UserData_Option : public UserData_Base {
public:
    /// Applies the sound switch to the game's sound manager: both mutes follow `sound`, and turning
    /// it off also stops every playing effect and the music.
    using SoundApplier = std::function<void(bool sound)>;

    bool Haptic() const { return _haptic; }
    void SetHaptic(bool value) { _haptic = value; }
    bool Sound() const { return _sound; }
    /// Stores `value` and hands it to the sound applier.
    void SetSound(bool value);

    /// Sets who applies the switch (the sound manager registers itself); empty by default.
    static void SetSoundApplier(SoundApplier applier);
    /// Back to the start-up state: no sound applier.
    static void Reset();

private:
    bool _haptic = true;
    bool _sound = true;
};

}  // namespace Dunvarra::Common
