/*
 * Compares the screen's safe area with the last one seen and, on a change, turns its pixel edges
 * into anchors from 0 to 1.
 */
#include "kelvaro/ui/SafeAreaFitter.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Kelvaro::UI {

using Engine::UI::Screen;

void SafeAreaFitter::Refresh() {
    const Engine::UI::Rect area = Screen::SafeArea();
    // LateUpdate comes here every frame, so this keeps unchanged frames from setting the anchors
    // again.
    if (area == lastSafeArea) return;
    lastSafeArea = area;
    ApplySafeArea(area);
}

void SafeAreaFitter::ApplySafeArea(const Engine::UI::Rect& area) {
    Engine::UI::RectTransform* rect = GetRectTransform();
    if (rect == nullptr) return;
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // On a 1000 by 2000 screen with YMin 100, the default Vertical gives a minimum anchor of (0,
    // 0.05).
    const Engine::Vector2 anchorMin(HasArea(type, AreaType::Left) ? area.XMin() / width : 0.0f,
                                    HasArea(type, AreaType::Bottom) ? area.YMin() / height : 0.0f);
    const Engine::Vector2 anchorMax(HasArea(type, AreaType::Right) ? area.XMax() / width : 1.0f,
                                    HasArea(type, AreaType::Top) ? area.YMax() / height : 1.0f);
    rect->SetAnchors(anchorMin, anchorMax);
}

}  // namespace Kelvaro::UI
