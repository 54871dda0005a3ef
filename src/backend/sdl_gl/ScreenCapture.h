#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/MathTypes.h"

namespace SdlGlBackend {

/// An RGB picture, 8 bits per channel, rows from the top down (as image files store them).
struct CapturedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    /// The pixel `x` from the left and `y` from the top.
    std::array<std::uint8_t, 3> Pixel(int x, int y) const;
};

/// Copies of what the window shows.
class ScreenCapture {
public:
    /// Reads the back buffer of the current GL context: call after the frame is drawn and
    /// before the buffers are swapped. Any frame may be captured.
    static CapturedImage CaptureBackBuffer(const Engine::Vector2Int& size);
    /// The picture as a PNG file's bytes.
    static std::string EncodePng(const CapturedImage& image);
    /// Writes the picture as a PNG file, replacing the file atomically; false (logged) when that fails.
    static bool WritePng(const CapturedImage& image, const std::filesystem::path& path);
};

}  // namespace SdlGlBackend
