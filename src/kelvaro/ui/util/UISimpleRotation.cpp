/*
 * Adds speed times frame time to a running angle, wraps it by one turn, and replaces the whole
 * local rotation with it, x and y being zero.
 */
#include "kelvaro/ui/util/UISimpleRotation.h"

#include "engine/Time.h"
#include "engine/Transform.h"

namespace Kelvaro::UI::Util {

void UISimpleRotation::Update() {
    _rot += Engine::Time::DeltaTime() * _rotationSpeed;
    if (_rot < 0.0f) _rot += 360.0f;
    if (_rot > 360.0f) _rot -= 360.0f;
    GetTransform().SetLocalRotation(Engine::EulerToQuaternion({0.0f, 0.0f, _rot}));
}

}  // namespace Kelvaro::UI::Util
