#pragma once

#include "engine/Behaviour.h"

namespace Engine {

/// The point all sound is heard from. One is in use at a time: the first enabled one; a second
/// enabled listener is reported and ignored until the first goes.
class AudioListener final : public Behaviour {
public:
    ~AudioListener() override;

    /// The listener in use, or null.
    static AudioListener* Active();

    /// Master volume in [0, 1] applied to every source; 1 at start.
    static float Volume();
    /// Clamped to [0, 1]; reported to the audio output.
    static void SetVolume(float volume);

    void OnEnable() override;
    void OnDisable() override;

    /// Back to full volume; listeners themselves go with the world reset.
    static void Reset();
};

}  // namespace Engine
