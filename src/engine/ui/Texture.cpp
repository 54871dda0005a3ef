#include "engine/ui/Texture.h"

#include <atomic>

namespace Engine::UI {

namespace {
std::uint64_t NextId() {
    // Never reset with the facades: a renderer may still hold a copy under an old id.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
}  // namespace

Texture::Texture(std::string name, Bitmap pixels)
    : _name(std::move(name)), _pixels(std::move(pixels)), _id(NextId()) {}

}  // namespace Engine::UI
