#pragma once

#include <optional>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"

namespace Kelvaro::UI::Util {

/// Where a rectangle goes on a landscape screen (wider than tall): the anchors, pivot, anchored
/// position and scale it was built with hold upright, the landscape ones while the screen lies on
/// its side. For a widget whose upright place has no room when the screen is low (a column down
/// the side). Follows live resizing: checked after every update.
class UIOrientationPlacement : public Engine::Behaviour {
public:
    struct Placement {
        Engine::Vector2 anchor{0.5f, 0.5f};  // anchorMin = anchorMax
        Engine::Vector2 pivot{0.5f, 0.5f};
        Engine::Vector2 position{0.0f, 0.0f};
        float scale = 1.0f;
    };

    void SetLandscape(const Placement& placement) { _landscape = placement; }

    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
    void Apply();

private:
    struct Upright {
        Engine::Vector2 anchorMin, anchorMax, pivot, position;
        Engine::Vector3 scale;
    };
    Placement _landscape;
    std::optional<Upright> _upright;  // read from the rectangle before the first change
    bool _isLandscape = false;
};

}  // namespace Kelvaro::UI::Util
