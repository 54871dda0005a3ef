#pragma once

#include "engine/ui/Rect.h"
#include "engine/ui/UIBehaviour.h"

namespace Kelvaro::UI {

/// The screen edges whose safe-area insets a SafeAreaFitter follows; a flag set.
enum class AreaType : int {
    None = 0,
    Top = 1,
    Bottom = 2,
    Vertical = 3,
    Left = 4,
    Right = 8,
    Horizontal = 12
};

constexpr AreaType operator|(AreaType a, AreaType b) {
    return static_cast<AreaType>(static_cast<int>(a) | static_cast<int>(b));
}
/// Every flag of `flag` is in `set`.
constexpr bool HasArea(AreaType set, AreaType flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// Anchors its rectangle to the screen's safe area on the chosen edges (the other edges stay
/// at the parent's), when created and after every frame in which the safe area changed. The
/// rectangle is meant to sit under a screen-sized canvas.
class SafeAreaFitter : public Engine::UI::UIBehaviour {
public:
    /// Edges that follow the safe area; editor-set.
    AreaType type = AreaType::Vertical;

    void Awake() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    void Refresh();
    void ApplySafeArea(const Engine::UI::Rect& area);

    Engine::UI::Rect lastSafeArea;  // empty until first applied
};

}  // namespace Kelvaro::UI
