#pragma once

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"

namespace Engine {
class Transform;
}

namespace Dunvarra::Battle {

/// Orbit follower on the camera: keeps it at Radius from its target, at a horizontal angle
/// Azimuth and a vertical angle Elevation (degrees), looking at the target plus BeginPos. With
/// Immediately it jumps each frame; otherwise it closes in smoothly on engine time.
class Tracker : public Engine::Behaviour {
public:
    Engine::Transform* Target() const { return _target.Get(); }
    void SetTarget(Engine::Transform* target);
    /// Moves the camera toward its place now; `immediately` puts it there in one step.
    void Tracking(bool immediately);
    void LateUpdate() override;

    float Radius = 5.8f;
    float Azimuth = 148.0f;
    float Elevation = 68.0f;
    Engine::Vector3 BeginPos{0.0f, 0.54f, 0.0f};
    bool Immediately = false;
    /// Fraction of the remaining way covered per second when not immediate.
    float FollowRate = 6.0f;

    /// Where the camera should be, and the point it looks at.
    Engine::Vector3 DesiredPosition() const;
    Engine::Vector3 LookPoint() const;

private:
    Engine::Ref<Engine::Transform> _target;
};

}  // namespace Dunvarra::Battle
