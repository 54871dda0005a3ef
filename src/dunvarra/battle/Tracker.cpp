/*
 * Places the camera on a sphere around the target's look point and turns it to that point.
 * LateUpdate runs Tracking each frame, which either jumps to the desired position or covers a
 * share of the way there.
 */
#include "dunvarra/battle/Tracker.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace Dunvarra::Battle {

void Tracker::SetTarget(Engine::Transform* target) {
    _target = target;
}

Engine::Vector3 Tracker::LookPoint() const {
    const Engine::Vector3 base = _target ? _target->Position() : Engine::Vector3(0.0f);
    return base + BeginPos;
}

// Azimuth 180 puts the camera straight behind the target (towards -z), elevation 90 above it.
Engine::Vector3 Tracker::DesiredPosition() const {
    const float azimuth = glm::radians(Azimuth);
    const float elevation = glm::radians(Elevation);
    // With Elevation 68 and Radius 5.8, the camera sits about 5.38 above the look point and 2.17
    // away from it horizontally.
    const Engine::Vector3 offset{std::cos(elevation) * std::sin(azimuth), std::sin(elevation),
                                 std::cos(elevation) * std::cos(azimuth)};
    return LookPoint() + offset * Radius;
}

void Tracker::Tracking(bool immediately) {
    if (!_target) return;
    Engine::Transform& self = GetTransform();
    const Engine::Vector3 desired = DesiredPosition();
    if (immediately) {
        self.SetPosition(desired);
    } else {
        // At FollowRate 6, a 0.02 s frame covers 0.12 of the way; the clamp keeps frames longer
        // than 1/6 s from overshooting.
        const float share = std::clamp(FollowRate * Engine::Time::DeltaTime(), 0.0f, 1.0f);
        self.SetPosition(self.Position() + (desired - self.Position()) * share);
    }
    self.LookAt(LookPoint());
}

void Tracker::LateUpdate() {
    Tracking(Immediately);
}

}  // namespace Dunvarra::Battle
