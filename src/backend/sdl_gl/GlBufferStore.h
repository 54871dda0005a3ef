#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace SdlGlBackend {

/// A span of elements of an array: [first, first + count).
struct ElementSpan {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// Keeps a GL buffer equal to an array that changes a little from frame to frame: the buffer's
/// store lives on, and each update sends only what changed (all of it when the store must grow).
/// A store is kept by one of the two updates.
class GlBufferStore {
public:
    /// Updates the buffer bound to `target` (a GLenum) to the array, sending the span from the
    /// first to the last element that differs from what was sent before; the bytes sent.
    template <typename T>
    long long Update(unsigned target, const std::vector<T>& now) {
        return Update(target, now.data(), now.size() * sizeof(T), sizeof(T));
    }
    /// Updates the buffer bound to `target` to the array, of which only the `changed` spans
    /// (of elements) differ from what the buffer holds; the bytes sent.
    template <typename T>
    long long UpdateSpans(unsigned target, const std::vector<T>& now,
                          const std::vector<ElementSpan>& changed) {
        return UpdateSpans(target, now.data(), now.size() * sizeof(T), sizeof(T), changed);
    }

private:
    long long Update(unsigned target, const void* data, std::size_t bytes, std::size_t elementSize);
    long long UpdateSpans(unsigned target, const void* data, std::size_t bytes, std::size_t elementSize,
                          const std::vector<ElementSpan>& changed);
    // Gives the buffer a larger store when `bytes` do not fit; true when it did.
    bool Grow(unsigned target, std::size_t bytes);

    std::size_t _capacity = 0;  // bytes
    std::vector<unsigned char> _sent;
};

}  // namespace SdlGlBackend
