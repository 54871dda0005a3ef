/*
 * Moves a unit through timed flights and holds it in timed stuns. KnockBack turns a push into a
 * duration, a height and a destination for Airborne, which records the path and starts the timer.
 * UpdateFlight then advances that timer and places the unit along the curves until the alarm calls
 * FinishAirborne. Stun and FinishStun pair a timer with an effect and a state in the same way.
 * Init must connect the alarms first, or neither a flight nor a stun would end.
 */
#include "dunvarra/battle/unit/UnitFlight.h"

#include <algorithm>
#include <cmath>

#include "dunvarra/battle/unit/AirborneCurves.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace Dunvarra::Battle {

namespace {

bool IsZero(const Engine::Vector3& v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

// A negative layer gives an empty mask, since shifting by a negative count is undefined. Layer 3
// gives 8.
int GroundMask() {
    const int layer = Unit::HASH_GroundLayer();
    return layer < 0 ? 0 : (1 << layer);
}

}  // namespace

void UnitFlight::Init() {
    _airborneTimer.SetRepeat(false);
    _stunTimer.SetRepeat(false);
    _airborneTimer.AddAlarmListener([this] { FinishAirborne(); });
    _stunTimer.AddAlarmListener([this] { FinishStun(); });
}

// The effect is created once, hidden, and then only switched on and off. Resetting the local
// transform puts it exactly on the overhead anchor. If the prefab cannot be created, StunFx is
// left as it was, and its users check for null.
void UnitFlight::CreateStunFx(Engine::Transform* overHead) {
    if (Engine::GameObject* stunFx = Engine::Templates::Instantiate("Prefabs/Effects/FX_Stun", overHead)) {
        Engine::Transform& t = stunFx->GetTransform();
        t.SetLocalPosition(Engine::Vector3(0.0f));
        t.SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        t.SetLocalScale(Engine::Vector3(1.0f));
        stunFx->SetActive(false);
        StunFx = stunFx;
    }
}

// Touches neither the stun effect nor the unit's state; HideStunFx handles the effect separately.
void UnitFlight::StopTimers() {
    _airborneTimer.Stop();
    _stunTimer.Stop();
}

void UnitFlight::HideStunFx() {
    if (Engine::GameObject* stunFx = StunFx.Get()) stunFx->SetActive(false);
}

// The timer moves first. UpdateAirborne does nothing once it is over, so the curve cannot
// overwrite the landing position.
void UnitFlight::UpdateFlight(float deltaTime) {
    _airborneTimer.ElapsedTime(deltaTime);
    UpdateAirborne();
}

void UnitFlight::KnockBack(Engine::Vector3 pushDir, float pushAmount, float jumpHeightAdd,
                           bool changeStateToAirborne) {
    if (!_unit.IsAlive() || _unit.IsBoss()) return;
    pushDir.y = 0.0f;
    const Engine::Vector3 position = _unit.GetTransform().Position();
    // The direction was flattened first, so the whole pushAmount goes into horizontal distance. A
    // zero direction cannot be normalized and would give NaN, so the unit hops on the spot
    // instead.
    const Engine::Vector3 dest = IsZero(pushDir) ? position : position + glm::normalize(pushDir) * pushAmount;
    // A push of 2 with 0.5 extra height lasts (1 + 2) * 0.12 = 0.36 and reaches for 0.8. A push of
    // 1 with no extra height lasts 0.12 at height 0.3.
    Airborne((2.0f * jumpHeightAdd + pushAmount) * 0.12f, jumpHeightAdd + 0.3f, dest, changeStateToAirborne);
}

void UnitFlight::Airborne(float time, float jumpHeight, const Engine::Vector3& destWorldPos,
                          bool changeStateToAirborne) {
    if (!_unit.IsAlive() || _unit.IsBoss()) return;
    _isWallHit = false;
    _airborneStartPos = _unit.GetTransform().Position();
    // The destination's height is dropped: flights end at y = 0.
    _airborneDestPos = Engine::Vector3(destWorldPos.x, 0.0f, destWorldPos.z);
    _airborneJumpHeight = jumpHeight;
    // A timer with no length would never ring and leave the unit in the air for good.
    if (time <= 0.0f) return;
    // The state first: once the flight runs the unit is no longer state-changeable, and the
    // unforced change would always be refused.
    if (changeStateToAirborne) _unit.ChangeState(E_UnitState::Airborne);
    _airborneTimer.StartTimer(time);
}

void UnitFlight::UpdateAirborne() {
    // The second test also keeps the division below from dividing by zero.
    if (_airborneTimer.TimeOver() || _airborneTimer.AlarmTime() <= 0.0f) return;
    const float t = _airborneTimer.Time() / _airborneTimer.AlarmTime();
    // The clamp keeps the unit between start and destination even if the move curve overshoots.
    // The height is not clamped.
    const float progress = std::clamp(AirborneCurves::Move(t), 0.0f, 1.0f);
    const float height = AirborneCurves::Jump(t) * _airborneJumpHeight;
    const Engine::Vector3 position = _unit.GetTransform().Position();
    // After a wall hit, x and z stay where they are and only the height still follows the curve.
    if (_isWallHit) {
        _unit.MoveToDest(Engine::Vector3(position.x, height, position.z));
        return;
    }
    const Engine::Vector3 desired(std::lerp(_airborneStartPos.x, _airborneDestPos.x, progress), height,
                                  std::lerp(_airborneStartPos.z, _airborneDestPos.z, progress));
    const float radius = _unit.ColHit() ? _unit.ColHit()->Radius() : 0.0f;
    const Engine::Vector3 origin = position + Engine::Axis::Up * radius;
    const Engine::Vector3 stepVector = desired - origin;
    const float distance = glm::length(stepVector);
    Engine::RaycastHit hit;
    if (distance > 0.0f && Engine::Physics::Raycast(origin, stepVector, distance, GroundMask(), &hit)) {
        _isWallHit = true;
        _unit.MoveToDest(hit.point - stepVector * radius);
        // A low flight ends at the wall at once: a knock back without extra height has 0.3, while
        // one with 0.5 extra has 0.8 and finishes its arc in place. The wall flag is already set,
        // so FinishAirborne does not jump to the destination behind the wall.
        if (_airborneJumpHeight < 0.5f) _airborneTimer.StopAndInvoke();
        return;
    }
    _unit.MoveToDest(desired);
}

// An unblocked flight snaps to its exact destination, closing any gap left by the last frame; a
// blocked one drops straight down to y = 0. The state is ended only if it is still Airborne, so a
// death or stun that took over in mid-air is kept.
void UnitFlight::FinishAirborne() {
    _airborneTimer.Stop();
    const Engine::Vector3 position = _unit.GetTransform().Position();
    _unit.MoveToDest(_isWallHit ? Engine::Vector3(position.x, 0.0f, position.z) : _airborneDestPos);
    if (_unit.CurrentStateKey() == E_UnitState::Airborne) _unit.TerminateState();
}

// Bosses are not excluded here, although they are immune to knock back and flight.
void UnitFlight::Stun(float time) {
    // A stun on a corpse would pull it out of its death state; a stun without length never ends.
    if (!_unit.IsAlive() || time <= 0.0f) return;
    _stunTimer.StartTimer(time);
    if (Engine::GameObject* stunFx = StunFx.Get()) stunFx->SetActive(true);
    _unit.ChangeState(E_UnitState::Stun, true, 9999.0f);
}

// A unit that has left the stun state, for example by dying, keeps its newer state and only loses
// the effect.
void UnitFlight::FinishStun() {
    _stunTimer.Stop();
    if (Engine::GameObject* stunFx = StunFx.Get()) stunFx->SetActive(false);
    if (_unit.CurrentStateKey() == E_UnitState::Stun) _unit.TerminateState();
}

}  // namespace Dunvarra::Battle
