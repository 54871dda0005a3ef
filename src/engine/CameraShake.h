#pragma once

#include "engine/MathTypes.h"

namespace Engine {

/// A brief shake of the picture on heavy hits and arrivals. It moves only what the renderer
/// draws, never a camera's transform, so game logic, aiming and the interface's projections of
/// world points are untouched and a run plays the same with or without it. The motion is a
/// fixed function of unscaled time (no random draws), so pictures stay reproducible.
class CameraShake {
public:
    /// Starts a shake of up to `strength` world units that dies out over `seconds`; a weaker
    /// shake than the one running leaves it alone.
    static void Shake(float strength, float seconds);
    /// The eye's offset in camera space (x right, y up) at unscaled time `now`.
    static Vector3 OffsetAt(double now);
    /// The offset now.
    static Vector3 Offset();
    /// Whether shakes are shown (a player may turn them off).
    static bool Enabled();
    static void SetEnabled(bool enabled);
    static void Reset();
};

}  // namespace Engine
