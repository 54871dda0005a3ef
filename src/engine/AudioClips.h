#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/AudioClip.h"

namespace Engine {

/// Audio clips by resource path ("Sounds/SFX/TicketGet"). A path resolves to a clip registered
/// in code or, failing that, to the file `<data folder>/<path>.wav`, read once and kept.
class AudioClips {
public:
    /// Registers or replaces the clip at `path`.
    static void Register(std::string path, AudioClipRef clip);
    /// Registers a clip without samples, named after the path's last segment, and returns it.
    static AudioClipRef Register(std::string path, float lengthSeconds);

    /// The clip at `path`, or null when there is none (an unreadable file also logs an error).
    static AudioClipRef Load(std::string_view path);

    /// Where shipped resources are looked up; the build's data folder by default.
    static void SetDataFolder(std::filesystem::path folder);
    static const std::filesystem::path& DataFolder();

    /// Forgets every clip and restores the default data folder.
    static void Reset();
};

}  // namespace Engine
