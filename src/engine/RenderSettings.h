#pragma once

#include "engine/Color.h"

namespace Engine {

/// Scene-wide lighting values the renderer reads every frame.
class RenderSettings {
public:
    /// Light that reaches every lit surface from all sides, added to the directional lights.
    static Color AmbientLight();
    static void SetAmbientLight(const Color& color);

    static constexpr Color DefaultAmbientLight{0.2f, 0.2f, 0.2f, 1.0f};

    /// Back to the defaults.
    static void Reset();
};

}  // namespace Engine
