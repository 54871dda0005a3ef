/*
 * Turns the bytes of a RIFF/WAVE file into an AudioClip by walking its chunks in file order. The
 * format chunk is checked and remembered, and the first data chunk after it ends the walk with a
 * clip; chunks with other tags are stepped over. The byte readers do no bounds checks of their
 * own, so the size checks in their callers have to come first.
 */
#include "engine/audio/WavFile.h"

#include <cstdint>
#include <cstring>

namespace Engine {

namespace {
// Little-endian, built byte by byte so that neither the host's byte order nor alignment matters:
// 44 AC 00 00 gives 44100.
std::uint32_t ReadU32(std::span<const unsigned char> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t ReadU16(std::span<const unsigned char> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool HasTag(std::span<const unsigned char> bytes, std::size_t at, const char* tag) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

struct Format {
    int channels = 0;
    int frequency = 0;
};

// Empty when the format chunk is not 16-bit PCM.
std::optional<Format> ReadFormat(std::span<const unsigned char> chunk, std::string& error) {
    // The fields read below end at byte 16; a longer chunk is accepted and its extra bytes are
    // ignored.
    if (chunk.size() < 16) {
        error = "format chunk too short";
        return std::nullopt;
    }
    constexpr std::uint16_t pcm = 1;
    if (ReadU16(chunk, 0) != pcm || ReadU16(chunk, 14) != 16) {
        error = "not 16-bit PCM";
        return std::nullopt;
    }
    // A rate above the int range turns negative in the cast and is refused by the next check.
    const Format format{ReadU16(chunk, 2), static_cast<int>(ReadU32(chunk, 4))};
    if (format.channels == 0 || format.frequency <= 0) {
        error = "no channels or no sample rate";
        return std::nullopt;
    }
    return format;
}

std::vector<std::int16_t> ReadSamples(std::span<const unsigned char> chunk) {
    // The division drops an odd last byte: 7 bytes give 3 samples.
    std::vector<std::int16_t> samples(chunk.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(ReadU16(chunk, i * 2));
    return samples;
}
}  // namespace

std::optional<AudioClip> WavFile::Parse(std::string name, std::span<const unsigned char> bytes,
                                        std::string& error) {
    if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        error = "no RIFF/WAVE header";
        return std::nullopt;
    }
    std::optional<Format> format;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::size_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap.
        if (size > bytes.size() - body) {
            error = "chunk runs past the end of the file";
            return std::nullopt;
        }
        const std::span<const unsigned char> chunk = bytes.subspan(body, size);
        if (HasTag(bytes, at, "fmt ")) {
            format = ReadFormat(chunk, error);
            if (!format) return std::nullopt;
        } else if (HasTag(bytes, at, "data")) {
            if (!format) {
                error = "data chunk before the format chunk";
                return std::nullopt;
            }
            return AudioClip(std::move(name), ReadSamples(chunk), format->channels, format->frequency);
        }
        // A chunk at 12 with size 5 has its body at 20, so the next one starts at 26.
        at = body + size + (size & 1);  // chunks are padded to an even size
    }
    error = "no data chunk";
    return std::nullopt;
}

}  // namespace Engine
