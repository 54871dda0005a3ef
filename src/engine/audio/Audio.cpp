/*
 * Holds the current output and a list of plain pointers to the existing sources, and passes each
 * frame's time on to those sources. A source enters the list in its constructor and leaves it in
 * its destructor, which keeps the pointers valid.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <vector>

#include "engine/FacadeReset.h"
#include "engine/audio/AudioSource.h"

namespace Engine {

namespace {
struct AudioState {
    AudioBackend* backend = nullptr;
    std::vector<AudioSource*> sources;
};

AudioState& State() {
    static AudioState state;
    return state;
}

const FacadeReset::Registrar audioReset{"Audio", FacadeReset::ServiceOrder, [] { Audio::Reset(); }};
}  // namespace

void Audio::SetBackend(AudioBackend* backend) {
    State().backend = backend;
}

AudioBackend* Audio::Backend() {
    return State().backend;
}

void Audio::Advance(double seconds) {
    // Advancing calls no game code, so no source appears or goes during the loop.
    for (AudioSource* source : State().sources)
        source->Advance(seconds);
}

void Audio::Register(AudioSource& source) {
    State().sources.push_back(&source);
}

void Audio::Unregister(AudioSource& source) {
    std::erase(State().sources, &source);
}

// The source list is left alone: a source registers just once, so one dropped here would no longer
// advance.
void Audio::Reset() {
    State().backend = nullptr;
}

}  // namespace Engine
