#pragma once

#include <filesystem>
#include <string>

#include "Signal.h"

namespace SoundSynth {

/// The RIFF/WAVE bytes of `signal` as 16-bit PCM, mono, at SampleRate; samples beyond [-1, 1]
/// are clipped.
std::string EncodeWav(const Signal& signal);

/// Writes the encoded signal to `path`, creating its folder; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const Signal& signal);

}  // namespace SoundSynth
