#pragma once

#include <bit>
#include <cstddef>
#include <utility>
#include <vector>

namespace Kelvaro::Util {

/// A growing sequence whose elements never move: they live in chunks that are never reallocated,
/// so a pointer to an element stays valid until that element is removed. Chunk k holds
/// FirstChunk << k elements: a table of ten rows costs one small block, a large one a few large
/// blocks (cheaper to fill than a deque for large elements).
template <typename T, std::size_t FirstChunk = 16>
class StableVector {
    static_assert(std::has_single_bit(FirstChunk), "chunk sizes are powers of two");

public:
    /// Appends a value-initialized element and returns it.
    T& emplace_back() {
        if (_chunks.empty() || _chunks.back().size() == _chunks.back().capacity()) {
            _chunks.emplace_back();
            _chunks.back().reserve(FirstChunk << (_chunks.size() - 1));
        }
        ++_size;
        return _chunks.back().emplace_back();
    }

    /// Removes elements from the end until `count` are left (never adds any).
    void Truncate(std::size_t count) {
        while (_size > count) {
            _chunks.back().pop_back();
            if (_chunks.back().empty()) _chunks.pop_back();
            --_size;
        }
    }

    T& operator[](std::size_t index) {
        // Chunks 0 .. k-1 hold FirstChunk * (2^k - 1) elements.
        const auto chunk = static_cast<std::size_t>(std::bit_width(index / FirstChunk + 1)) - 1;
        return _chunks[chunk][index - FirstChunk * ((std::size_t{1} << chunk) - 1)];
    }
    std::size_t size() const { return _size; }
    void clear() {
        _chunks.clear();
        _size = 0;
    }

private:
    std::vector<std::vector<T>> _chunks;
    std::size_t _size = 0;
};

}  // namespace Kelvaro::Util
