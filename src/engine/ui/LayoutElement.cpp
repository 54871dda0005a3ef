/*
 * Each setter stores its value through Assign and, when that returns true, queues a layout rebuild
 * through SetDirty, which does nothing while the object has no RectTransform.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (Assign(_ignoreLayout, ignore)) SetDirty();
}

void LayoutElement::SetLayoutPriority(int priority) {
    if (Assign(_priority, priority)) SetDirty();
}

void LayoutElement::Set(float& field, float value) {
    if (Assign(field, value)) SetDirty();
}

void LayoutElement::SetDirty() {
    if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace Engine::UI
