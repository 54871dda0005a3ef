/*
 * Scales an object uniformly so that its rectangle matches its parent's by width, by height or by
 * an axis chosen from both. The sizes are read once, in Start, so this code does not follow later
 * changes.
 */
#include "kelvaro/ui/util/UISimpleRectMatchScaler.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/io/Log.h"
#include "engine/ui/RectTransform.h"

namespace Kelvaro::UI::Util {

using Engine::UI::RectTransform;

void UISimpleRectMatchScaler::Start() {
    Engine::Transform* parent = GetTransform().Parent();
    const char* problem = nullptr;
    if (parent == nullptr) {
        problem = "no parent";
    } else if (dynamic_cast<RectTransform*>(parent) == nullptr) {
        problem = "the parent has no RectTransform";
    } else if (dynamic_cast<RectTransform*>(&GetTransform()) == nullptr) {
        problem = "no RectTransform";
    }
    // The static casts below rely on these checks; on a problem the scale stays untouched.
    if (problem != nullptr) {
        Engine::Log::Error(std::string("[UISimpleRectMatchScaler.Start] ") + problem + ": " + Name());
        return;
    }
    const Engine::UI::Rect& parentRect = static_cast<RectTransform*>(parent)->GetRect();
    const Engine::UI::Rect& rect = static_cast<RectTransform&>(GetTransform()).GetRect();
    const float scale = MatchScale(parentRect.width, parentRect.height, rect.width, rect.height);
    GetTransform().SetLocalScale(Engine::Vector3(scale));
}

float UISimpleRectMatchScaler::MatchScale(float parentWidth, float parentHeight, float width,
                                          float height) const {
    switch (_matchMode) {
        case EMatchMode::Width:
            return parentWidth / width;
        case EMatchMode::Height:
            return parentHeight / height;
        case EMatchMode::Expand:
            // Compares differences in units, not ratios. For a 100 x 80 rectangle in a 200 x 100
            // parent, -100 < -20 picks the height and gives 1.25; equal differences pick the
            // width.
            return width - parentWidth < height - parentHeight ? parentHeight / height : parentWidth / width;
    }
    return 1.0f;  // a value outside the enumeration
}

}  // namespace Kelvaro::UI::Util
