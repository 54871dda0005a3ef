/*
 * Packs 64 registration numbers into each word, so a search steps over 64 sleeping entries with
 * one comparison.
 */
#include "engine/PassSet.h"

#include <bit>

namespace Engine::Detail {

void PassSet::Set(std::uint32_t number, bool runs) {
    const std::size_t word = number / 64;
    const std::uint64_t bit = std::uint64_t{1} << (number % 64);
    if (word >= _words.size()) {
        // Words past the end already read as not running, so clearing there needs no storage.
        if (!runs) return;
        _words.resize(word + 1, 0);
    }
    _words[word] = runs ? _words[word] | bit : _words[word] & ~bit;
}

std::uint32_t PassSet::Next(std::uint32_t from, std::uint32_t limit) const {
    std::size_t word = from / 64;
    if (from >= limit || word >= _words.size()) return limit;
    // Drops the bits below `from`: 70 looks in word 1 from bit 6 up.
    std::uint64_t bits = _words[word] & (~std::uint64_t{0} << (from % 64));
    while (bits == 0) {
        if (++word >= _words.size() || word * 64 >= limit) return limit;
        bits = _words[word];
    }
    const auto found =
        static_cast<std::uint32_t>(word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
    return found < limit ? found : limit;
}

}  // namespace Engine::Detail
