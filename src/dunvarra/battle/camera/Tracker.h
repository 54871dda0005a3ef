#pragma once

#include <utility>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"

namespace Engine {
class Transform;
}

namespace Dunvarra::Battle {

/// When the tracker moves its rig within a frame.
enum class UpdateTime : int { FixedUpdate = 0, Update = 1, LateUpdate = 2 };

/// Orbit follower on the camera rig: keeps it at Radius from its target, at a horizontal angle
/// Azimuth and a vertical angle Elevation (degrees), looking at the target plus BeginOffset.
/// Azimuth 0 puts the rig behind the target (towards -z); elevation 90 levels it with the look
/// point, 0 puts it straight above. With Immediately it jumps; otherwise it eases on engine time.
class Tracker : public Engine::Behaviour {
public:
    Engine::Transform* Target() const { return _target.Get(); }
    /// Keeps the current target when handed the same node again.
    void SetTarget(Engine::Transform* target);
    UpdateTime GetUpdateTime() const { return _updateTime; }
    void SetUpdateTime(UpdateTime value) { _updateTime = value; }

    const Engine::Vector3& BeginOffset() const { return _beginOffset; }
    void SetBeginOffset(const Engine::Vector3& value) { _beginOffset = value; }
    const Engine::Vector3& FinishOffset() const { return _finishOffset; }
    void SetFinishOffset(const Engine::Vector3& value) { _finishOffset = value; }
    bool Immediately() const { return _immediately; }
    void SetImmediately(bool value) { _immediately = value; }
    float Azimuth() const { return _azimuth; }
    void SetAzimuth(float value);
    float Elevation() const { return _elevation; }
    void SetElevation(float value);
    float Radius() const { return _radius; }
    /// The least distance the rig keeps from its look point whatever Radius says (0 by default):
    /// the scene sets it so that the target never fills the screen.
    float MinRadius() const { return _minRadius; }
    void SetMinRadius(float value);
    /// The distance at which a figure `height` tall, at the look point, takes `share` of the
    /// height of a camera's view `fieldOfView` degrees high.
    static float DistanceForScreenShare(float height, float share, float fieldOfView);
    void SetRadius(float value);
    bool OnlyMove() const { return _onlyMove; }
    void SetOnlyMove(bool value) { _onlyMove = value; }
    float MoveSpeed() const { return _moveSpeed; }
    void SetMoveSpeed(float value) { _moveSpeed = value; }
    float RotateSpeed() const { return _rotateSpeed; }
    void SetRotateSpeed(float value) { _rotateSpeed = value; }

    /// Moves the rig toward its place now; `immediately` puts it there in one step.
    void Tracking(bool immediately);
    /// The look point and the orbit point for the current target (first, second).
    std::pair<Engine::Vector3, Engine::Vector3> CalculateTrackingInfo() const;

    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Track(UpdateTime moment);
    void Ease(Engine::Transform& self, const Engine::Vector3& look, const Engine::Vector3& orbit, float dt);

    UpdateTime _updateTime = UpdateTime::LateUpdate;
    Engine::Ref<Engine::Transform> _target;
    float _azimuth = 0.0f;
    float _elevation = 60.0f;
    float _radius = 15.0f;
    float _minRadius = 0.0f;
    Engine::Vector3 _beginOffset{0.0f};
    Engine::Vector3 _finishOffset{0.0f};
    bool _onlyMove = false;
    bool _immediately = false;
    float _moveSpeed = 3.5f;
    float _rotateSpeed = 5.0f;
};

}  // namespace Dunvarra::Battle
