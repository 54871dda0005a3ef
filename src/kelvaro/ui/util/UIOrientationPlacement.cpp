/*
 * Moves a rectangle between its built placement, saved on the first pass, and the landscape one
 * whenever the screen's orientation flips.
 */
#include "kelvaro/ui/util/UIOrientationPlacement.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Kelvaro::UI::Util {

void UIOrientationPlacement::Apply() {
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    if (rect == nullptr) return;
    // A square screen, say 800 by 800, counts as upright.
    const bool landscape = Engine::UI::Screen::Width() > Engine::UI::Screen::Height();
    // The first pass saves the built values before anything overwrites them, then goes on to
    // write; later passes stop unless the orientation flipped, so a new landscape placement set
    // meanwhile waits for the next turn.
    if (!_upright) {
        _upright = Upright{rect->AnchorMin(), rect->AnchorMax(), rect->Pivot(), rect->AnchoredPosition(),
                           rect->LocalScale()};
    } else if (landscape == _isLandscape) {
        return;
    }
    _isLandscape = landscape;
    if (landscape) {
        rect->SetAnchors(_landscape.anchor, _landscape.anchor);
        rect->SetPivot(_landscape.pivot);
        rect->SetAnchoredPosition(_landscape.position);
        rect->SetLocalScale(Engine::Vector3(_landscape.scale, _landscape.scale, 1.0f));
    } else {
        rect->SetAnchors(_upright->anchorMin, _upright->anchorMax);
        rect->SetPivot(_upright->pivot);
        rect->SetAnchoredPosition(_upright->position);
        rect->SetLocalScale(_upright->scale);
    }
}

}  // namespace Kelvaro::UI::Util
