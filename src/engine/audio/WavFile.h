#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Engine {

/// Reads RIFF/WAVE files of uncompressed 16-bit PCM, the one format the sound tools write.
class WavFile {
public:
    /// The clip held by `bytes`, or nothing with the reason in `error`.
    static std::optional<AudioClip> Parse(std::string name, std::span<const unsigned char> bytes,
                                          std::string& error);
};

}  // namespace Engine
