/*
 * Brings a GL buffer up to date with partial writes, finding the changed bytes in one of two ways.
 * Update compares the array with its own copy of the last one; UpdateSpans takes the caller's list
 * and keeps no copy. Both ask Grow for room first, and since a new store starts without contents,
 * growth means sending everything.
 */
#include "backend/sdl_gl/GlBufferStore.h"

#include <algorithm>
#include <cstring>

#include <epoxy/gl.h>

namespace SdlGlBackend {

long long GlBufferStore::Update(unsigned target, const void* data, std::size_t bytes,
                                std::size_t elementSize) {
    const auto* now = static_cast<const unsigned char*>(data);
    // An emptied copy matches nothing, so the whole array counts as changed.
    if (Grow(target, bytes)) _sent.clear();
    // Whole elements only, so a span never starts inside one.
    const std::size_t common = std::min(bytes, _sent.size()) / elementSize * elementSize;
    std::size_t first = 0;
    while (first < common && std::memcmp(now + first, _sent.data() + first, elementSize) == 0)
        first += elementSize;
    // The tail is compared only at equal length. With five 4-byte elements, the second and fourth
    // changed, first stops at 4 and end at 16: 12 bytes go out, the unchanged third element
    // included.
    std::size_t end = bytes;
    if (bytes == _sent.size())
        while (end > first &&
               std::memcmp(now + end - elementSize, _sent.data() + end - elementSize, elementSize) == 0)
            end -= elementSize;
    _sent.assign(now, now + bytes);
    if (end <= first) return 0;
    glBufferSubData(target, static_cast<GLintptr>(first), static_cast<GLsizeiptr>(end - first), now + first);
    return static_cast<long long>(end - first);
}

long long GlBufferStore::UpdateSpans(unsigned target, const void* data, std::size_t bytes,
                                     std::size_t elementSize, const std::vector<ElementSpan>& changed) {
    const auto* now = static_cast<const unsigned char*>(data);
    if (Grow(target, bytes)) {
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), now);
        return static_cast<long long>(bytes);
    }
    long long sent = 0;
    for (const ElementSpan& span : changed) {
        const std::size_t first = span.first * elementSize;
        // Cuts a span at the array's end: with 10 elements of 4 bytes, span {8, 4} sends 8 bytes,
        // and one starting past the end sends none.
        const std::size_t count =
            std::min<std::size_t>(span.count * elementSize, bytes - std::min(first, bytes));
        if (count == 0) continue;
        glBufferSubData(target, static_cast<GLintptr>(first), static_cast<GLsizeiptr>(count), now + first);
        sent += static_cast<long long>(count);
    }
    return sent;
}

bool GlBufferStore::Grow(unsigned target, std::size_t bytes) {
    if (bytes <= _capacity) return false;
    // Half as much again spares a new store at each small growth: 20000 bytes reserve 30000, 1000
    // reserve the minimum of 16384.
    _capacity = std::max<std::size_t>(bytes * 3 / 2, 16 * 1024);
    glBufferData(target, static_cast<GLsizeiptr>(_capacity), nullptr, GL_DYNAMIC_DRAW);
    return true;
}

}  // namespace SdlGlBackend
