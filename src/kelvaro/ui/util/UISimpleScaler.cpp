/*
 * Start records the original scale and the range; each Update then multiplies that scale by the
 * curve's value, so Start must run first and, with a curve set, outside changes to the scale are
 * overwritten.
 */
#include "kelvaro/ui/util/UISimpleScaler.h"

#include "engine/Time.h"
#include "engine/Transform.h"

namespace Kelvaro::UI::Util {

void UISimpleScaler::Start() {
    _timer = 0.0f;
    _curScale = _minScale;
    _scaleDist = _maxScale - _minScale;
    _orgScale = GetTransform().LocalScale();
}

void UISimpleScaler::Update() {
    if (!_scaleCurve) return;
    _curScale = _scaleCurve->Evaluate(_timer / _scalingDuration) * _scaleDist + _minScale;
    GetTransform().SetLocalScale(_orgScale * _curScale);
    _timer += Engine::Time::DeltaTime();
    if (_timer > _scalingDuration) _timer -= _scalingDuration;
}

}  // namespace Kelvaro::UI::Util
