/*
 * Combines what all live layout elements on one object report for an axis. GetSizes visits them
 * once and feeds three independent picks, so the minimum, preferred and flexible sizes may come
 * from different elements; the other getters each return one field of that result.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/ui/ComponentQuery.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {
// The highest priority with an opinion wins; within a priority, the largest value.
struct Pick {
    float value;
    int priority = std::numeric_limits<int>::min();
    void Offer(float property, int elementPriority) {
        // A negative value is no opinion, so even a high-priority element leaves the choice to the
        // others here.
        if (property < 0.0f) return;
        if (elementPriority > priority || (elementPriority == priority && property > value)) {
            priority = elementPriority;
            value = property;
        }
    }
};
}  // namespace

LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    Pick min{0.0f};
    Pick preferred{0.0f};
    Pick flexible{0.0f};
    ForEachLiveComponent<ILayoutElement>(rect.GetGameObject(), [&](const ILayoutElement& e) {
        const int priority = e.LayoutPriority();
        const float elementMin = axis == 0 ? e.MinWidth() : e.MinHeight();
        min.Offer(elementMin, priority);
        // An element that sets only a minimum of 50 offers 50 as its preferred size too.
        preferred.Offer(std::max(elementMin, axis == 0 ? e.PreferredWidth() : e.PreferredHeight()), priority);
        flexible.Offer(axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight(), priority);
    });
    // The picks can disagree: a preferred 30 at priority 1 beats a lower-priority element whose
    // minimum is 50, and this raises the result to 50.
    return Sizes{min.value, std::max(preferred.value, min.value), flexible.value};
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return GetSizes(rect, axis).min;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    return GetSizes(rect, axis).preferred;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return GetSizes(rect, axis).flexible;
}

}  // namespace Engine::UI
