#pragma once

#include <string>

#include "engine/animation/AnimationCurve.h"

namespace Kelvaro::Util::SimpleTF {

/// A named easing curve over 0..1 for the transformers.
struct CurveInfo {
    std::string Key;
    Engine::AnimationCurve Curve;
};

}  // namespace Kelvaro::Util::SimpleTF
