/*
 * Plays no sound but records, for each source, what it was told to do, so that this can be looked
 * up later. Play and Change copy the settings through Take; Play, Pause and Stop set the state
 * that PlayingCount counts.
 */
#include "backend/null/NullAudioBackend.h"

#include <algorithm>

namespace NullBackend {

void NullAudioBackend::Play(const Engine::AudioVoice& voice) {
    Take(voice);
    _voices[voice.sourceId].state = State::Playing;
    ++_plays;
}

void NullAudioBackend::Pause(int sourceId) {
    // An id not seen before gets an entry with default settings here, as it does in Stop.
    _voices[sourceId].state = State::Paused;
}

void NullAudioBackend::Stop(int sourceId) {
    _voices[sourceId].state = State::Stopped;
    ++_stops;
}

void NullAudioBackend::Change(const Engine::AudioVoice& voice) {
    // The state is left alone, so changing a paused source does not make it count as playing.
    Take(voice);
}

const NullAudioBackend::Voice* NullAudioBackend::Find(int sourceId) const {
    const auto found = _voices.find(sourceId);
    // Entries are never erased and map nodes do not move, so the pointer stays valid as long as
    // the backend, and shows later changes.
    return found == _voices.end() ? nullptr : &found->second;
}

int NullAudioBackend::PlayingCount() const {
    return static_cast<int>(std::count_if(_voices.begin(), _voices.end(), [](const auto& entry) {
        return entry.second.state == State::Playing;
    }));
}

void NullAudioBackend::Take(const Engine::AudioVoice& voice) {
    Voice& kept = _voices[voice.sourceId];
    kept.clipName = voice.clip != nullptr ? voice.clip->Name() : std::string();
    kept.startTime = voice.time;
    kept.volume = voice.volume;
    kept.pitch = voice.pitch;
    kept.loop = voice.loop;
    kept.mute = voice.mute;
    kept.priority = voice.priority;
}

}  // namespace NullBackend
