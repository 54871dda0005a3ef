#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Engine::UI {

/// An RGBA picture, 8 bits per channel, straight (not premultiplied) alpha, rows from the bottom
/// up: pixel (0, 0) is the lower-left corner, as texture coordinates and screen pixels run.
class Bitmap {
public:
    using Pixel = std::array<std::uint8_t, 4>;

    Bitmap() = default;
    /// A picture of `width` x `height` pixels (negative sizes count as 0), all of `fill`.
    Bitmap(int width, int height, Pixel fill = {0, 0, 0, 0});

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _width == 0 || _height == 0; }

    /// The pixel `x` from the left, `y` from the bottom; both must be inside.
    Pixel At(int x, int y) const;
    void Set(int x, int y, const Pixel& pixel);
    /// Copies `source` with its lower-left corner at (x, y); what falls outside is dropped.
    void Blit(const Bitmap& source, int x, int y);
    /// This picture cut, or filled out with transparent pixels, to `width` x `height`.
    Bitmap Resized(int width, int height) const;

    /// Four bytes per pixel, row after row from the bottom.
    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
    std::vector<std::uint8_t>& Bytes() { return _bytes; }

private:
    std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                static_cast<std::size_t>(x)) *
               4;
    }

    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _bytes;
};

}  // namespace Engine::UI
