#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace Engine {

/// Audio clips by resource path ("Sounds/SFX/TicketGet"). A path resolves to a clip registered
/// in code or, failing that, to the file `<resource root>/<path>.wav`, read once and kept.
class AudioClips {
public:
    /// Registers or replaces the clip at `path`.
    static void Register(std::string path, AudioClipRef clip);
    /// Registers a clip without samples, named after the path's last segment, and returns it.
    static AudioClipRef Register(std::string path, float lengthSeconds);

    /// The clip at `path`, or null when there is none (an unreadable file or a path that leaves
    /// the resource root also logs an error).
    static AudioClipRef Load(std::string_view path);

    /// Forgets every clip.
    static void Reset();
};

}  // namespace Engine
