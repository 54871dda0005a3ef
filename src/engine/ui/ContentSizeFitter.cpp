/*
 * Turns the fit mode of an axis into a size on the object's own rectangle, and asks for a layout
 * rebuild when a mode is set.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void ContentSizeFitter::SetFit(int axis, FitMode mode) {
    if (Assign(_fit[axis], mode)) SetDirty();
}

// Axis 0 is horizontal and 1 vertical, matching the indices of _fit. An unconstrained axis keeps
// its current size.
void ContentSizeFitter::HandleAxis(int axis) {
    RectTransform* rect = GetRectTransform();
    if (rect == nullptr || _fit[axis] == FitMode::Unconstrained) return;
    const float size = _fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                      : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void ContentSizeFitter::SetDirty() {
    if (!IsActive()) return;
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace Engine::UI
