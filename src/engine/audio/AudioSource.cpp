/*
 * Keeps a source's playing state and position, and passes them to the audio output when there is
 * one. A source is playing, paused or stopped; Play, Pause and Stop move it between these, and
 * Audio::Advance calls Advance, which ends or wraps the sound. Setters store their value at once
 * but report it just while the source is playing or paused, since Play hands over the full set
 * anyway.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/io/Log.h"

namespace Engine {

namespace {
// Positions are summed from float frame lengths; a microsecond absorbs the rounding, so that six
// frames of 1/60 s reach the end of a 0.1 s clip.
constexpr double endTolerance = 1e-6;
}  // namespace

AudioSource::AudioSource() {
    Audio::Register(*this);
}

AudioSource::~AudioSource() {
    Audio::Unregister(*this);
}

void AudioSource::SetClip(AudioClipRef clip) {
    if (clip == _clip) return;
    // Stopping before the swap keeps the rule that a playing source has a clip, which Advance
    // relies on without a null check.
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    ReportChange();
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::isnan(pitch) ? 0.0f : std::max(pitch, 0.0f);
    ReportChange();
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    ReportChange();
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ReportChange();
}

void AudioSource::SetPriority(int priority) {
    _priority = std::clamp(priority, 0, 256);
    ReportChange();
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("The audio source on '" + Name() + "' is disabled; nothing is played");
        return;
    }
    if (_clip == nullptr) return;
    // A paused source resumes where it was; one that is playing or stopped starts again from 0.
    if (!_paused) _time = 0.0;
    _paused = false;
    _playing = true;
    if (AudioBackend* backend = Audio::Backend()) backend->Play(Voice());
}

void AudioSource::Pause() {
    if (!_playing) return;
    _playing = false;
    _paused = true;
    if (AudioBackend* backend = Audio::Backend()) backend->Pause(GetInstanceID());
}

void AudioSource::UnPause() {
    if (_paused) Play();
}

void AudioSource::Stop() {
    // Remembered before the flags are cleared, so that the output is told to stop just when there
    // was a sound to end.
    const bool sounding = _playing || _paused;
    _playing = false;
    _paused = false;
    _time = 0.0;
    if (!sounding) return;
    if (AudioBackend* backend = Audio::Backend()) backend->Stop(GetInstanceID());
}

void AudioSource::SetTime(double seconds) {
    const double length = _clip ? _clip->Length() : 0.0;
    _time = std::clamp(seconds, 0.0, length);
    ReportChange();
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Advance(double seconds) {
    if (!_playing) return;
    const double length = _clip->Length();
    _time += seconds * _pitch;
    if (_time + endTolerance < length) return;
    if (!_loop) {
        Stop();
        return;
    }
    // The remainder copes with steps longer than the clip: 0.5 s into a 2 s clip plus 4 s is 4.5,
    // which wraps to 0.5. A looping clip of length 0 stays at 0 and keeps playing.
    _time = length > 0.0 ? std::fmod(_time, length) : 0.0;
    // A position within the tolerance below the end has counted as the end, yet fmod leaves it
    // there, so it is moved to the start of the next pass.
    if (length - _time <= endTolerance) _time = 0.0;
}

AudioVoice AudioSource::Voice() const {
    return AudioVoice{GetInstanceID(), _clip, _time, _volume, _pitch, _loop, _mute, _priority};
}

void AudioSource::ReportChange() const {
    if (!_playing && !_paused) return;
    if (AudioBackend* backend = Audio::Backend()) backend->Change(Voice());
}

}  // namespace Engine
