/*
 * Takes the clip area from the object's own RectTransform, or an empty rectangle without one.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

Rect RectMask2D::ClipRect() const {
    const RectTransform* rect = GetRectTransform();
    return rect == nullptr ? Rect{} : rect->RectOnScreen();
}

}  // namespace Engine::UI
