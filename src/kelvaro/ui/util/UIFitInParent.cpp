/*
 * Sizes a rectangle from its parent's current size, one axis at a time.
 */
#include "kelvaro/ui/util/UIFitInParent.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Kelvaro::UI::Util {

void UIFitInParent::Fit() {
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    auto* parent = dynamic_cast<Engine::UI::RectTransform*>(GetTransform().Parent());
    if (rect == nullptr || parent == nullptr) return;
    const Engine::UI::Rect& room = parent->GetRect();
    const Engine::Vector2 roomSize{room.width, room.height};
    Engine::Vector2 size = rect->SizeDelta();
    for (int axis = 0; axis < 2; ++axis) {
        // An axis stretched between two anchors already follows the parent.
        if (rect->AnchorMin()[axis] != rect->AnchorMax()[axis]) continue;
        // The margin counts twice, once per side: wanted 600 with margin 20 in a room of 500 gives
        // 460. The inner max keeps a room smaller than its margins from giving a negative size.
        size[axis] = std::min(_wantedSize[axis], std::max(0.0f, roomSize[axis] - 2.0f * _margin[axis]));
    }
    if (rect->SizeDelta() != size) rect->SetSizeDelta(size);
}

}  // namespace Kelvaro::UI::Util
