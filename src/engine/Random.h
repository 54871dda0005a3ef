#pragma once

#include <cstdint>

namespace Engine {

/// The process-wide seedable random source. Same seed, same sequence, on every machine.
/// Conventions: float ranges include both ends; int ranges exclude the top.
class Random {
public:
    /// Restarts the sequence from `seed`.
    static void InitState(std::uint32_t seed);

    /// A uniform float in [0, 1], both ends included.
    static float Value();

    /// A uniform float in [min, max], both ends included (the ends may come in either order).
    static float Range(float min, float max);

    /// A uniform int in [min, max); returns min when max <= min.
    static int Range(int min, int max);

    /// The next raw 32-bit value of the generator.
    static std::uint32_t NextUInt();

    /// Back to the default seed.
    static void Reset();

    static constexpr std::uint32_t DefaultSeed = 0x5EED1234u;
};

}  // namespace Engine
