#pragma once

#include "engine/audio/AudioClip.h"

namespace Engine {

/// What a source asks the output to do: everything needed to start or follow its sound.
struct AudioVoice {
    int sourceId = 0;   // the source's instance id
    AudioClipRef clip;  // shared, so an output may cache per clip and tell when one is gone
    double time = 0.0;  // position in the clip, seconds
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    int priority = 128;
};

/// The sound output. Sources report to it; it never reports back: a source's playing state is
/// the engine's own, driven by the frame, so every output (and none) agrees on it.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Starts the source's sound at `voice.time` (restarting it if it was already sounding).
    virtual void Play(const AudioVoice& voice) = 0;
    /// Holds the source's sound where it is.
    virtual void Pause(int sourceId) = 0;
    /// Ends the source's sound (also when the clip reached its end).
    virtual void Stop(int sourceId) = 0;
    /// Volume, pitch, loop, mute or position of a playing or paused source changed.
    virtual void Change(const AudioVoice& voice) = 0;
    /// The listener's master volume in [0, 1].
    virtual void SetListenerVolume(float volume) = 0;
};

}  // namespace Engine
