#pragma once

#include <cstdint>

namespace SoundSynth {

/// White noise from a seeded generator of its own, so every run makes the same sound.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 1) {}

    /// Uniform in [-1, 1).
    double Next();
    /// Uniform in [0, 1).
    double Unit();

private:
    std::uint64_t _state;
};

}  // namespace SoundSynth
