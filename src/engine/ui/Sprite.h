#pragma once

#include <memory>
#include <string>

#include "engine/MathTypes.h"
#include "engine/ui/Texture.h"

namespace Engine::UI {

/// A picture as the interface uses it: a part (uv) of a texture. The game's own asset code
/// generates the pictures and registers them (Sprites). A sprite without a texture is a record
/// only (tests, headless layouts); the renderer draws it as a plain colour.
struct Sprite {
    std::string name;
    Vector2 size{0.0f};                                // pixels, which are canvas units
    Vector4 border{0.0f};                              // sliced edges in pixels: left, bottom, right, top
    Vector4 uv{0.0f, 0.0f, 1.0f, 1.0f};                // texture coordinates: xMin, yMin, xMax, yMax
    std::shared_ptr<const Texture> texture = nullptr;  // null: a record without pixels
};

}  // namespace Engine::UI
