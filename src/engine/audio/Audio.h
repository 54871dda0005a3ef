#pragma once

#include "engine/audio/AudioBackend.h"

namespace Engine {

class AudioSource;

/// The audio facade: which output the sources report to, and the per-frame advance of every
/// source. Sources keep their own playing state, so a run without an output behaves the same.
class Audio {
public:
    /// The output sources report to; not owned, null for none. Install it before sounds play.
    static void SetBackend(AudioBackend* backend);
    static AudioBackend* Backend();

    /// Moves every playing source on by `seconds` of unscaled time; the frame loop calls it.
    static void Advance(double seconds);

    /// Sources register themselves while they exist.
    static void Register(AudioSource& source);
    static void Unregister(AudioSource& source);

    /// Drops the output. Sources belong to the world and go with its reset.
    static void Reset();
};

}  // namespace Engine
