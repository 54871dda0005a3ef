#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/Bitmap.h"

namespace Engine::UI {

/// Pixels that sprites sample (a sprite's uv is a part of its texture). Fixed once made, so a
/// renderer uploads a texture once and keys its copy by Id.
class Texture {
public:
    Texture(std::string name, Bitmap pixels);

    const std::string& Name() const { return _name; }
    int Width() const { return _pixels.Width(); }
    int Height() const { return _pixels.Height(); }
    const Bitmap& Pixels() const { return _pixels; }
    /// Unique in the run: no two textures, live or gone, share one.
    std::uint64_t Id() const { return _id; }

private:
    std::string _name;
    Bitmap _pixels;
    std::uint64_t _id;
};

}  // namespace Engine::UI
