#pragma once

#include "engine/Behaviour.h"

namespace Kelvaro::UI::Util {

/// Spins its object about the view axis at a steady speed (scaled frame time).
class UISimpleRotation : public Engine::Behaviour {
public:
    /// Degrees per second; negative turns clockwise.
    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float degreesPerSecond) { _rotationSpeed = degreesPerSecond; }

    void Update() override;

private:
    float _rotationSpeed = 0.0f;
    float _rot = 0.0f;  // degrees, kept within [0, 360]
};

}  // namespace Kelvaro::UI::Util
