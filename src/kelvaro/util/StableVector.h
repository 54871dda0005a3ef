#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Kelvaro::Util {

/// A growing sequence whose elements never move: they live in chunks of a fixed capacity, so a
/// pointer to an element stays valid until that element is removed. Cheaper to fill than a deque
/// for large elements (one allocation per chunk rather than per few elements).
template <typename T, std::size_t ChunkSize = 256>
class StableVector {
public:
    /// Appends a value-initialized element and returns it.
    T& emplace_back() {
        if (_chunks.empty() || _chunks.back().size() == ChunkSize) {
            _chunks.emplace_back();
            _chunks.back().reserve(ChunkSize);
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

    T& operator[](std::size_t index) { return _chunks[index / ChunkSize][index % ChunkSize]; }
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
