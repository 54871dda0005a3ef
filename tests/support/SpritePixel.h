#pragma once

#include <cmath>

#include "engine/ui/Bitmap.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

namespace TestSupport {

/// The sprite's own pixel (x, y from its lower-left corner) in its texture.
inline Engine::UI::Bitmap::Pixel SpritePixel(const Engine::UI::Sprite& sprite, int x, int y) {
    const Engine::UI::Texture& texture = *sprite.texture;
    const int x0 = static_cast<int>(std::lround(sprite.uv.x * static_cast<float>(texture.Width())));
    const int y0 = static_cast<int>(std::lround(sprite.uv.y * static_cast<float>(texture.Height())));
    return texture.Pixels().At(x0 + x, y0 + y);
}

}  // namespace TestSupport
