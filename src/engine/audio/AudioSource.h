#pragma once

#include "engine/Behaviour.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace Engine {

/// A sound channel on an object: a clip played with volume, pitch, loop and mute. Its playing
/// state follows the clip: each frame the position moves by the frame's unscaled seconds times
/// the pitch; at the clip's end a looping source wraps and any other source stops and rewinds.
/// Sources are not positional: every sound is heard at its own volume.
class AudioSource final : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClipRef& Clip() const { return _clip; }
    /// Stops the source first when it is playing or paused.
    void SetClip(AudioClipRef clip);

    float Volume() const { return _volume; }
    /// Clamped to [0, 1].
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    /// Speed factor of playback; negative counts as 0 (the position holds).
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    /// A muted source keeps playing, silently.
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    bool PlayOnAwake() const { return _playOnAwake; }
    /// Plays the clip each time the source is enabled.
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    /// 0 (most important) to 256; for outputs that must drop voices.
    int Priority() const { return _priority; }
    void SetPriority(int priority);

    /// Plays the clip from the start, or resumes it when paused. Does nothing without a clip;
    /// warns and does nothing when the source or its object is disabled.
    void Play();
    /// Holds a playing source at its position.
    void Pause();
    /// Resumes a paused source.
    void UnPause();
    /// Ends playback and rewinds.
    void Stop();

    /// True while the clip plays (false when paused).
    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return _paused; }
    /// Position in the clip, seconds.
    double Time() const { return _time; }
    /// Clamped to [0, clip length].
    void SetTime(double seconds);

    void OnEnable() override;
    void OnDisable() override;

    /// Audio facade only: moves a playing source on by `seconds` of unscaled time.
    void Advance(double seconds);

private:
    AudioVoice Voice() const;
    void ReportChange() const;

    AudioClipRef _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    int _priority = 128;
    bool _playing = false;
    bool _paused = false;
    double _time = 0.0;
};

}  // namespace Engine
