#pragma once

#include <cstddef>
#include <vector>

namespace SdlGlBackend {

/// Keeps a GL buffer equal to an array that changes a little from frame to frame: the buffer's
/// store lives on, and each update sends only the span from the first to the last element that
/// differs from what was sent before (all of it when the store must grow).
class GlBufferStore {
public:
    /// Updates the buffer bound to `target` (a GLenum) to the array; the bytes sent.
    template <typename T>
    long long Update(unsigned target, const std::vector<T>& now) {
        return Update(target, now.data(), now.size() * sizeof(T), sizeof(T));
    }

private:
    long long Update(unsigned target, const void* data, std::size_t bytes, std::size_t elementSize);

    std::size_t _capacity = 0;  // bytes
    std::vector<unsigned char> _sent;
};

}  // namespace SdlGlBackend
