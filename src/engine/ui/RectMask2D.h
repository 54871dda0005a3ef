#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

/// Clips everything below it to its own rectangle, for drawing and for pointer hits alike
/// (scroll view viewports).
class RectMask2D : public UIBehaviour {
public:
    /// The rectangle that stays visible, in screen pixels.
    Rect ClipRect() const;
};

}  // namespace Engine::UI
