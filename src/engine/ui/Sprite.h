#pragma once

#include <string>

#include "engine/MathTypes.h"

namespace Engine::UI {

/// A picture as the interface uses it. The game's own asset code generates the pictures and
/// registers them (Sprites); the renderer finds their pixels by name.
struct Sprite {
    std::string name;
    Vector2 size{0.0f};                  // pixels, which are canvas units
    Vector4 border{0.0f};                // sliced edges in pixels: left, bottom, right, top
    Vector4 uv{0.0f, 0.0f, 1.0f, 1.0f};  // texture coordinates: xMin, yMin, xMax, yMax
};

}  // namespace Engine::UI
