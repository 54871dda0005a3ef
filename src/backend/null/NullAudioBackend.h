#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace NullBackend {

/// Silent audio output that keeps what the sources reported: per source the clip, settings and
/// whether it sounds, plus the listener volume and how many plays and stops arrived.
class NullAudioBackend final : public Engine::AudioBackend {
public:
    enum class State { Playing, Paused, Stopped };

    struct Voice {
        std::string clipName;
        double startTime = 0.0;  // position the last Play or Change gave
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool mute = false;
        int priority = 128;
        State state = State::Stopped;
    };

    void Play(const Engine::AudioVoice& voice) override;
    void Pause(int sourceId) override;
    void Stop(int sourceId) override;
    void Change(const Engine::AudioVoice& voice) override;
    void SetListenerVolume(float volume) override { _listenerVolume = volume; }

    /// The source's last reported state, or null when it never played.
    const Voice* Find(int sourceId) const;
    /// Sources currently reported as playing.
    int PlayingCount() const;
    int PlaysReceived() const { return _plays; }
    int StopsReceived() const { return _stops; }
    float ListenerVolume() const { return _listenerVolume; }

private:
    void Take(const Engine::AudioVoice& voice);

    std::map<int, Voice> _voices;
    int _plays = 0;
    int _stops = 0;
    float _listenerVolume = 1.0f;
};

}  // namespace NullBackend
