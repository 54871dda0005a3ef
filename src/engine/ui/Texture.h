#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "engine/MathTypes.h"
#include "engine/ui/Bitmap.h"

namespace Engine::UI {

/// Pixels that sprites sample (a sprite's uv is a part of its texture). Fixed once made, so a
/// renderer uploads a texture once and keys its copy by Id. The pixels may be made on demand: a
/// headless run lays out with the sizes alone and never pays for painting what it does not show.
class Texture {
public:
    using Paint = std::function<Bitmap()>;

    Texture(std::string name, Bitmap pixels);
    /// A texture of `size` whose pixels `paint` makes when they are first read, once. A picture of
    /// another size is logged and fitted (cut, or filled out with transparent pixels).
    Texture(std::string name, Vector2Int size, Paint paint);

    const std::string& Name() const { return _name; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    /// The pixels; the first call paints them when they are made on demand.
    const Bitmap& Pixels() const;
    /// Whether the pixels exist yet (a texture made from a bitmap always has them).
    bool Painted() const;
    /// Unique in the run: no two textures, live or gone, share one.
    std::uint64_t Id() const { return _id; }

private:
    std::string _name;
    Vector2Int _size;
    std::uint64_t _id;
    mutable Paint _paint;  // emptied once it has run
    mutable Bitmap _pixels;
    mutable std::once_flag _painted;
};

}  // namespace Engine::UI
