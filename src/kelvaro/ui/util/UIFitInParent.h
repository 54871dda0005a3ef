#pragma once

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"

namespace Kelvaro::UI::Util {

/// Keeps its rectangle (on each axis where it is anchored at a point of its parent, not stretched)
/// at its wanted size while that fits
/// inside the parent with `margin` to spare on each side, and shrinks it to fit otherwise, so a
/// popup never reaches past the window's edge however small or wide the window is. Its contents
/// are expected to scroll (or to anchor to its edges) when it shrinks. Applied when enabled and
/// after every update, so a window resized while the popup is open refits it before the layout
/// pass.
class UIFitInParent : public Engine::Behaviour {
public:
    Engine::Vector2 WantedSize() const { return _wantedSize; }
    void SetWantedSize(Engine::Vector2 size) { _wantedSize = size; }
    Engine::Vector2 Margin() const { return _margin; }
    void SetMargin(Engine::Vector2 margin) { _margin = margin; }

    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();

private:
    Engine::Vector2 _wantedSize{0.0f};
    Engine::Vector2 _margin{0.0f};
};

}  // namespace Kelvaro::UI::Util
