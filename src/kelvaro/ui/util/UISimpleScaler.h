#pragma once

#include <optional>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/animation/AnimationCurve.h"

namespace Kelvaro::UI::Util {

/// Pulses its object's scale between MinScale and MaxScale along a curve on 0..1 that repeats
/// every scaling duration (scaled frame time). Without a curve it leaves the scale alone. The
/// range and the starting scale are taken at Start.
class UISimpleScaler : public Engine::Behaviour {
public:
    float MinScale() const { return _minScale; }
    /// Only stored; takes effect at Start.
    void SetMinScale(float scale) { _minScale = scale; }
    float MaxScale() const { return _maxScale; }
    /// Only stored; takes effect at Start.
    void SetMaxScale(float scale) { _maxScale = scale; }
    void SetScaleCurve(Engine::AnimationCurve curve) { _scaleCurve = std::move(curve); }
    /// Seconds of one pulse; positive.
    void SetScalingDuration(float seconds) { _scalingDuration = seconds; }
    /// The factor applied to the starting scale this frame.
    float CurScale() const { return _curScale; }

    void Start() override;
    void Update() override;

private:
    std::optional<Engine::AnimationCurve> _scaleCurve;
    float _minScale = 1.0f;
    float _maxScale = 1.0f;
    float _scalingDuration = 1.0f;
    float _curScale = 1.0f;
    float _scaleDist = 0.0f;
    float _timer = 0.0f;
    Engine::Vector3 _orgScale{1.0f};
};

}  // namespace Kelvaro::UI::Util
