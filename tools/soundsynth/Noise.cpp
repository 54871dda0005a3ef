#include "Noise.h"

namespace SoundSynth {

double Noise::Next() {
    return Unit() * 2.0 - 1.0;
}

double Noise::Unit() {
    // xorshift64*: small, fast and the same on every platform.
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    const std::uint64_t bits = _state * 0x2545F4914F6CDD1Dull;
    return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

}  // namespace SoundSynth
