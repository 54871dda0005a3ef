/*
 * Builds a complete WAV image in memory, header first and samples after, then writes it to disk in
 * one call.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace SoundSynth {

namespace {
// Lowest byte first, as RIFF requires, whatever the host's byte order: 0x1234 in 2 bytes gives 34
// 12.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Clamping before scaling keeps the rounded value within 16 bits: 1.0 gives 32767, -1.0 gives
// -32767.
std::int16_t Quantize(double sample) {
    const double scaled = std::clamp(sample, -1.0, 1.0) * 32767.0;
    return static_cast<std::int16_t>(std::lround(scaled));
}
}  // namespace

std::string EncodeWav(const Signal& signal) {
    constexpr std::uint32_t bytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(signal.size() * bytesPerSample);
    std::string out = "RIFF";
    // Counts what follows this field: 4 bytes of "WAVE", 24 of fmt chunk, 8 of data chunk header,
    // then the samples.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);  // uncompressed PCM
    Put(out, 1, 2);  // mono
    Put(out, SampleRate, 4);
    Put(out, SampleRate * bytesPerSample, 4);
    Put(out, bytesPerSample, 2);
    Put(out, 16, 2);
    out += "data";
    Put(out, dataBytes, 4);
    for (double sample : signal)
        Put(out, static_cast<std::uint16_t>(Quantize(sample)), 2);
    return out;
}

bool WriteWav(const std::filesystem::path& path, const Signal& signal) {
    std::error_code error;
    // The error goes unread because a folder still missing makes the open below fail, which
    // returns false.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    const std::string bytes = EncodeWav(signal);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace SoundSynth
