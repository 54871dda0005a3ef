/*
 * Stores pixels in one byte vector, four bytes each, and copies them with memcpy; Resized is a
 * blit onto a fresh transparent picture.
 */
#include "engine/ui/Bitmap.h"

#include <algorithm>
#include <cstring>

namespace Engine::UI {

Bitmap::Bitmap(int width, int height, Pixel fill) : _width(std::max(width, 0)), _height(std::max(height, 0)) {
    // Widened before multiplying, so large sizes do not overflow int.
    _bytes.resize(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4);
    for (std::size_t i = 0; i < _bytes.size(); i += 4)
        std::memcpy(&_bytes[i], fill.data(), 4);
}

Bitmap::Pixel Bitmap::At(int x, int y) const {
    const std::size_t at = Offset(x, y);
    return {_bytes[at], _bytes[at + 1], _bytes[at + 2], _bytes[at + 3]};
}

void Bitmap::Set(int x, int y, const Pixel& pixel) {
    std::memcpy(&_bytes[Offset(x, y)], pixel.data(), 4);
}

void Bitmap::Blit(const Bitmap& source, int x, int y) {
    // Source columns that land inside: a source 3 wide at x = -1 on a picture 4 wide keeps columns
    // 1 and 2.
    const int fromX = std::max(0, -x);
    const int toX = std::min(source._width, _width - x);
    // Nothing overlaps; a negative width would turn into a huge byte count below.
    if (fromX >= toX) return;
    const auto rowBytes = static_cast<std::size_t>(toX - fromX) * 4;
    for (int row = std::max(0, -y); row < std::min(source._height, _height - y); ++row)
        std::memcpy(&_bytes[Offset(x + fromX, y + row)], &source._bytes[source.Offset(fromX, row)], rowBytes);
}

Bitmap Bitmap::Resized(int width, int height) const {
    Bitmap resized(width, height);
    resized.Blit(*this, 0, 0);
    return resized;
}

}  // namespace Engine::UI
