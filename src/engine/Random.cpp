/*
 * Runs one shared generator whose four state words are filled by InitState and advanced by
 * NextUInt. Value and both Range overloads draw through NextUInt, so any call shifts what later
 * callers get. The first draw seeds with DefaultSeed if nobody has called InitState.
 */
#include "engine/Random.h"

namespace Engine {

namespace {
// xoshiro128** state; small, fast and good enough for gameplay.
struct Generator {
    std::uint32_t s[4];
};

// Starts as all zeros, a state xoshiro cannot leave, so seeding has to come before the first draw.
Generator& State() {
    static Generator generator = [] {
        Generator g{};
        return g;
    }();
    return generator;
}

std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

// Advances `x` in place, so repeated calls spread one seed over different words.
std::uint32_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

bool& Seeded() {
    static bool seeded = false;
    return seeded;
}

void EnsureSeeded() {
    if (!Seeded()) Random::InitState(Random::DefaultSeed);
}
}  // namespace

void Random::InitState(std::uint32_t seed) {
    std::uint64_t x = seed;
    Generator& g = State();
    for (std::uint32_t& word : g.s)
        word = SplitMix(x);
    Seeded() = true;
}

std::uint32_t Random::NextUInt() {
    EnsureSeeded();
    std::uint32_t* s = State().s;
    const std::uint32_t result = RotateLeft(s[1] * 5, 7) * 9;
    // Taken before s[1] changes below; the order of these steps defines the sequence.
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

float Random::Value() {
    // 23 random bits over 2^23 - 1 steps, so that both 0 and 1 are reachable.
    constexpr std::uint32_t steps = (1u << 23) - 1u;
    return static_cast<float>(NextUInt() >> 9 & steps) / static_cast<float>(steps);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    // An empty range uses up no draw.
    if (max <= min) return min;
    // Subtracting in 64 bits avoids int overflow. With span 10, a draw of 0x80000000 picks 5.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-shift keeps the draw unbiased enough for spans far below 2^32.
    const std::uint64_t pick = (static_cast<std::uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(pick));
}

void Random::Reset() {
    InitState(DefaultSeed);
}

}  // namespace Engine
