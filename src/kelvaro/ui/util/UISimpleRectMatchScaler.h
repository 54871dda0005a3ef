#pragma once

#include "engine/Behaviour.h"

namespace Kelvaro::UI::Util {

/// Which of the parent's sides a UISimpleRectMatchScaler fits.
enum class EMatchMode : int { Width = 0, Height = 1, Expand = 2 };

/// Scales its rectangle uniformly, once at Start, so that it fits its parent's width, its
/// height, or (Expand) the side it overshoots more.
class UISimpleRectMatchScaler : public Engine::Behaviour {
public:
    EMatchMode MatchMode() const { return _matchMode; }
    void SetMatchMode(EMatchMode mode) { _matchMode = mode; }

    /// Logs an error and changes nothing without a parent rectangle or an own one.
    void Start() override;

private:
    float MatchScale(float parentWidth, float parentHeight, float width, float height) const;

    EMatchMode _matchMode = EMatchMode::Expand;
};

}  // namespace Kelvaro::UI::Util
