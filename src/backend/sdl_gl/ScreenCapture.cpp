/*
 * Reads the back buffer into a top-down RGB image and encodes it as PNG, in memory or to a file.
 * Capture after drawing and before the buffer swap, since the back buffer's contents are undefined
 * afterwards.
 */
#include "backend/sdl_gl/ScreenCapture.h"

#include <cstring>

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace SdlGlBackend {

std::array<std::uint8_t, 3> CapturedImage::Pixel(int x, int y) const {
    // Three bytes per pixel, row 0 at the top: at width 100, pixel (2, 1) starts at byte 306. Both
    // coordinates must lie inside the image.
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

CapturedImage ScreenCapture::CaptureBackBuffer(const Engine::Vector2Int& size) {
    CapturedImage image{size.x, size.y, {}};
    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * 3;
    std::vector<std::uint8_t> bottomUp(rowBytes * size.y);
    // The default alignment of 4 would pad a 5-pixel row from 15 to 16 bytes and overrun the
    // tightly sized buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL counts rows from the bottom.
    image.rgb.resize(bottomUp.size());
    for (int row = 0; row < size.y; ++row)
        std::memcpy(image.rgb.data() + row * rowBytes, bottomUp.data() + (size.y - 1 - row) * rowBytes,
                    rowBytes);
    return image;
}

std::string ScreenCapture::EncodePng(const CapturedImage& image) {
    std::string bytes;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                       static_cast<std::size_t>(size));
        },
        &bytes, image.width, image.height, 3, image.rgb.data(), image.width * 3);
    return bytes;
}

bool ScreenCapture::WritePng(const CapturedImage& image, const std::filesystem::path& path) {
    const std::string bytes = EncodePng(image);
    // A failed encode shows up as an empty string.
    if (bytes.empty()) {
        Engine::Log::Error("ScreenCapture: cannot encode a " + std::to_string(image.width) + "x" +
                           std::to_string(image.height) + " picture as PNG");
        return false;
    }
    return Engine::Files::WriteAllTextAtomic(path, bytes);
}

}  // namespace SdlGlBackend
