/*
 * Keeps a camera rig on a sphere around a target. The setters only store values; the rig moves
 * when the engine callback matching the chosen update time runs, or on a direct Tracking call.
 * Each pass works out a look point and an orbit point from the stored angles and radius, then
 * jumps there or eases by the step time. Without a target the rig stays where it is.
 */
#include "dunvarra/battle/camera/Tracker.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace Dunvarra::Battle {

namespace {
// Steps `from` toward `to` by at most `maxDistance`, landing on it when closer.
Engine::Vector3 MoveTowards(const Engine::Vector3& from, const Engine::Vector3& to, float maxDistance) {
    const Engine::Vector3 way = to - from;
    const float distance = glm::length(way);
    if (distance <= maxDistance || distance <= 0.0f) return to;
    return from + way * (maxDistance / distance);
}
}  // namespace

void Tracker::SetTarget(Engine::Transform* target) {
    if (_target.Get() == target) return;
    _target = target;
}

void Tracker::SetAzimuth(float value) {
    // Clamped, not wrapped: 370 becomes 360 and -10 becomes 0.
    _azimuth = std::clamp(value, 0.0f, 360.0f);
}

void Tracker::SetElevation(float value) {
    _elevation = std::clamp(value, 0.0f, 90.0f);
}

void Tracker::SetRadius(float value) {
    _radius = std::max(value, 0.0f);
}

void Tracker::SetMinRadius(float value) {
    _minRadius = std::max(value, 0.0f);
}

float Tracker::DistanceForScreenShare(float height, float share, float fieldOfView) {
    // For height 2, share 0.5 and a 90 degree view, half is 1 and the distance 2.
    const float half = std::tan(glm::radians(fieldOfView) * 0.5f);
    return share > 0.0f && half > 0.0f ? height / (2.0f * half * share) : 0.0f;
}

std::pair<Engine::Vector3, Engine::Vector3> Tracker::CalculateTrackingInfo() const {
    const Engine::Vector3 base = _target ? _target->Position() : Engine::Vector3(0.0f);
    const Engine::Vector3 look = base + _beginOffset;
    const float a = glm::radians(90.0f - _elevation);
    const float b = glm::radians(_azimuth - 90.0f);
    // The minimum applies here rather than in the setters, so Radius() still returns the value
    // that was set.
    const float radius = std::max(_radius, _minRadius);
    // Elevation 60, azimuth 0 and radius 15 put the rig 7.5 above the look point and about 13
    // towards -z.
    const Engine::Vector3 orbit =
        look + Engine::Vector3(std::cos(b) * radius * std::cos(a), radius * std::sin(a),
                               std::sin(b) * radius * std::cos(a));
    return {look, orbit};
}

// The rig first takes the rotation its angles give; without only-move it then turns toward the
// look point, which differs from that rotation only by the finish offset and any lag.
void Tracker::Tracking(bool immediately) {
    if (!_target) return;
    Engine::Transform& self = GetTransform();
    self.SetLocalEulerAngles({90.0f - _elevation, -_azimuth, 0.0f});
    const auto [look, orbit] = CalculateTrackingInfo();
    if (immediately) {
        // Position comes first, since LookAt aims from where the rig stands.
        self.SetPosition(orbit + _finishOffset);
        if (!_onlyMove) self.LookAt(look);
        return;
    }
    const float dt =
        _updateTime == UpdateTime::FixedUpdate ? Engine::Time::FixedDeltaTime() : Engine::Time::DeltaTime();
    Ease(self, look, orbit, dt);
}

void Tracker::Ease(Engine::Transform& self, const Engine::Vector3& look, const Engine::Vector3& orbit,
                   float dt) {
    self.SetPosition(MoveTowards(self.Position() - _finishOffset, orbit, dt * _moveSpeed) + _finishOffset);
    if (_onlyMove) return;
    const Engine::Quaternion current = self.Rotation();
    // LookAt serves only to compute the goal, so the current rotation must be read before it.
    self.LookAt(look);
    const Engine::Quaternion goal = self.Rotation();
    // The clamp stops a long frame from turning past the goal: at speed 5, 0.2 s or more reaches
    // it.
    self.SetRotation(glm::slerp(current, goal, std::clamp(dt * _rotateSpeed, 0.0f, 1.0f)));
}

void Tracker::Track(UpdateTime moment) {
    if (moment == _updateTime) Tracking(_immediately);
}

void Tracker::FixedUpdate() {
    Track(UpdateTime::FixedUpdate);
}

void Tracker::Update() {
    Track(UpdateTime::Update);
}

void Tracker::LateUpdate() {
    Track(UpdateTime::LateUpdate);
}

}  // namespace Dunvarra::Battle
