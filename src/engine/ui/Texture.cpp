#include "engine/ui/Texture.h"

#include <atomic>

#include <fmt/format.h>

#include "engine/io/Log.h"

namespace Engine::UI {

namespace {
std::uint64_t NextId() {
    // Never reset with the facades: a renderer may still hold a copy under an old id.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Texture::Texture(std::string name, Bitmap pixels)
    : _name(std::move(name)),
      _size(pixels.Width(), pixels.Height()),
      _id(NextId()),
      _pixels(std::move(pixels)) {
    std::call_once(_painted, [] {});
}

Texture::Texture(std::string name, Vector2Int size, Paint paint)
    : _name(std::move(name)), _size(glm::max(size, Vector2Int(0))), _id(NextId()), _paint(std::move(paint)) {}

const Bitmap& Texture::Pixels() const {
    std::call_once(_painted, [this] {
        Bitmap painted = _paint ? _paint() : Bitmap();
        _paint = nullptr;
        if (painted.Width() != _size.x || painted.Height() != _size.y) {
            // The sprites' uv were worked out from the announced size, so the pixels must keep it.
            Log::Error(
                fmt::format("Texture '{}': painted {} x {}, announced {} x {}; fitted to the announced size",
                            _name, painted.Width(), painted.Height(), _size.x, _size.y));
            painted = painted.Resized(_size.x, _size.y);
        }
        _pixels = std::move(painted);
    });
    return _pixels;
}

bool Texture::Painted() const {
    return _paint == nullptr;
}

}  // namespace Engine::UI
