/*
 * Tracks the enabled listeners in one shared list and holds the master volume. OnEnable appends,
 * OnDisable and the destructor remove, and the front entry is the active one, so when it goes the
 * next in line takes over without being enabled again.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/FacadeReset.h"
#include "engine/audio/Audio.h"
#include "engine/io/Log.h"

namespace Engine {

namespace {
struct ListenerState {
    std::vector<AudioListener*> enabled;  // in the order they were enabled; the first is in use
    float volume = 1.0f;
};

ListenerState& State() {
    static ListenerState state;
    return state;
}

const FacadeReset::Registrar listenerReset{"AudioListener", FacadeReset::ServiceOrder,
                                           [] { AudioListener::Reset(); }};
}  // namespace

// Covers a listener destroyed while still in the list, which would leave a dangling pointer;
// erasing one already removed does nothing.
AudioListener::~AudioListener() {
    std::erase(State().enabled, this);
}

AudioListener* AudioListener::Active() {
    const auto& enabled = State().enabled;
    return enabled.empty() ? nullptr : enabled.front();
}

float AudioListener::Volume() {
    return State().volume;
}

void AudioListener::SetVolume(float volume) {
    // NaN is handled first because std::clamp would not bring it into range.
    State().volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (AudioBackend* backend = Audio::Backend()) backend->SetListenerVolume(State().volume);
}

void AudioListener::OnEnable() {
    auto& enabled = State().enabled;
    if (!enabled.empty())
        Log::Warning("More than one audio listener is enabled; sound is heard from '" +
                     enabled.front()->Name() + "', not '" + Name() + "'");
    enabled.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(State().enabled, this);
}

void AudioListener::Reset() {
    State() = ListenerState{};
}

}  // namespace Engine
