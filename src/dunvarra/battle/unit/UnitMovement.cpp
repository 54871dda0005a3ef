/*
 * Moves and turns a unit on the ground. Walks toward a target and joystick steering both work out
 * a step for the frame and pass it to Move, which scales it by the state's multiplier, places the
 * unit through MoveToDest and turns it through SetLookVector. Teleport goes straight to MoveToDest
 * and so leaves the facing alone. The moving flag is kept apart from the position: it drives the
 * switch between the idle and move animations.
 */
#include "dunvarra/battle/unit/UnitMovement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "dunvarra/TorvinExtension_Vectors.h"
#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/marker/BattleUnitShadowManager.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/unit/Unit.h"
#include "dunvarra/battle/weapon/BattleSkillPreview.h"
#include "engine/Camera.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "kelvaro/statics/UnitInfo.h"

namespace Dunvarra::Battle {

namespace {

// Compared with ==, so a caller must pass exactly this value; another negative number would be
// taken as a speed and walk the unit away from its target.
constexpr float DefaultMoveSpeedMark = -999.9f;

Engine::Vector3 Horizontal(Engine::Vector3 v) {
    v.y = 0.0f;
    return v;
}

bool IsZero(const Engine::Vector3& v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

/// `from` moved toward `to` by at most `maxStep`.
Engine::Vector3 MoveTowards(const Engine::Vector3& from, const Engine::Vector3& to, float maxStep) {
    const Engine::Vector3 delta = to - from;
    const float length = glm::length(delta);
    // Returning the goal itself prevents overshoot: with a step of 3, a goal 10 away yields a
    // point 3 along the way, and a goal 2 away yields the goal. The zero test keeps the division
    // below from 0 / 0 if the step is negative.
    if (length <= maxStep || length == 0.0f) return to;
    return from + delta / length * maxStep;
}

int GroundMask() {
    // A negative layer must not reach the shift, which would be undefined; it gives an empty mask
    // instead.
    const int layer = Unit::HASH_GroundLayer();
    return layer < 0 ? 0 : (1 << layer);
}

}  // namespace

void UnitMovement::MoveToDest(const Engine::Vector3& destPos) {
    // The enemy summon area does not restrict placement in this build: there is no clamp to apply.
    Engine::Vector3 pos = destPos;
    // A unit in flight keeps the height it was given; any other is put at height 0 whatever the
    // caller passed.
    if (!_unit.IsAirborne()) pos.y = 0.0f;
    _unit.GetTransform().SetPosition(pos);
    // The body is moved along with the transform so that the two do not drift apart.
    if (Engine::Rigidbody* rigid = _unit._rigid.Get()) rigid->MovePosition(pos);
    if (BattleUnitShadowManager* shadow = _unit.ShadowManager()) shadow->UpdateShadowY();
}

void UnitMovement::Move(const Engine::Vector3& moveAmount) {
    // A multiplier of 0 holds the unit completely: it does not turn either.
    if (_unit.State_MoveSpeedMult == 0.0f) return;
    MoveToDest(_unit.GetTransform().Position() + moveAmount * _unit.State_MoveSpeedMult);
    UnitAIBase* ai = _unit.AI();
    // The facing stays on the enemy only if there is one: an AI without a target lets the unit
    // turn along its walk, while a unit with no AI counts as having a target.
    const bool aimingWithTarget =
        _unit.State_LookAimingEnemy && !(ai != nullptr && ai->CurAimingTarget() == nullptr);
    if (!aimingWithTarget) SetLookVector(moveAmount);
}

bool UnitMovement::TryMoveToTargetWithMoveSpeed(const Engine::Transform& target, float moveSpeed) {
    return TryMoveToTargetWithMoveSpeed(target.Position(), moveSpeed);
}

bool UnitMovement::TryMoveToTargetWithMoveSpeed(const Engine::Vector3& targetPos, float moveSpeed) {
    if (_unit.IsAirborne() || _unit.IsStun()) return false;
    // Height is ignored, so a target straight above counts as reached. The zero test below also
    // keeps normalize from dividing by zero.
    const Engine::Vector3 diff = Horizontal(targetPos - _unit.GetTransform().Position());
    if (IsZero(diff)) return false;
    float speed = moveSpeed;
    if (moveSpeed == DefaultMoveSpeedMark)
        speed = _unit.Info() != nullptr ? _unit.Info()->MoveSpeed : _unit.Stat().MoveSpeed;
    Move(glm::normalize(diff) * speed * TimeManager::deltaTime());
    return true;
}

void UnitMovement::Look(const Engine::Transform& target) {
    SetLookVector(target.Position() - _unit.GetTransform().Position());
}

void UnitMovement::SetLookVector(const Engine::Vector3& lookVector) {
    const Engine::Vector3 flat = Horizontal(lookVector);
    // The last facing is kept here, so _lookVector stays horizontal and of length 1 for those who
    // read it.
    if (IsZero(flat)) return;
    _lookVector = glm::normalize(flat);
    Engine::Transform& t = _unit.GetTransform();
    t.LookAt(t.Position() + _lookVector, Engine::Axis::Up);
}

void UnitMovement::SetIsMoving(bool isMoving) {
    // The blend starts only on a change; callers repeat the same value every frame and would
    // otherwise restart it each time.
    if (isMoving != _isMoving) {
        if (Engine::Animator* anim = _unit.Anim())
            anim->CrossFadeInFixedTime(isMoving ? Unit::HASH_Move : Unit::HASH_Idle, 0.1f,
                                       Unit::ANIM_LAYER_MOVE);
    }
    _isMoving = isMoving;
}

void UnitMovement::Teleport(const Engine::Vector3& pos) {
    if (!_unit.IsAlive()) return;
    MoveToDest(pos);
    if (_unit.Camp() == E_Camp::Enemy) _unit.CreateEffect("FX_EnemyTeleport", Engine::Vector3(0.0f));
    if (_unit.Camp() == E_Camp::Ally) _unit.CreateEffect("FX_AllyTeleport", Engine::Vector3(0.0f));
}

void UnitMovement::UpdateMoveFactor(float radian, float factor) {
    if (!_unit.IsAlive() || _unit.IsAirborne() || _unit.IsStun() || _unit.State_MoveSpeedMult == 0.0f) return;
    SetIsMoving(true);
    _isManualMoving = true;
    // A light push still walks at 70 percent: at speed 5, a factor of 0.3 gives 3.5 and a factor
    // of 1 gives 5.
    const float speed = _unit.MoveSpeed() * std::max(0.7f, factor);
    if (_unit.IsPlayer()) {
        if (Engine::Animator* anim = _unit.Anim())
            anim->SetFloat(Unit::HASH_MoveSpeed, factor * 0.7f * TimeManager::TimeScale() + 0.3f);
    }
    float degrees = radian * 57.29578f;
    // The camera's yaw makes the stick relative to the screen: stick 0 under a camera turned by 90
    // degrees gives an angle of 90, which is the direction +x.
    if (Engine::Camera* camera = Engine::Camera::Main()) degrees += camera->GetTransform().EulerAngles().y;
    const float angle = glm::radians(degrees);
    const Engine::Vector3 direction(std::sin(angle), 0.0f, std::cos(angle));

    BattleManager* manager = BattleManager::Shared();
    BattleSkillPreview* preview = manager != nullptr ? manager->SkillPreviewManager() : nullptr;
    // While a skill is aimed the stick steers the aim, not the feet.
    if (preview != nullptr && preview->IsCasting()) {
        preview->UpdateCastingLookVector(direction);
        return;
    }

    const Engine::Vector3 position = _unit.GetTransform().Position();
    const float step = speed * TimeManager::deltaTime();
    const Engine::Vector3 castPoint = position + Engine::Axis::Up * 0.25f;
    const float radius = _unit.ColPush() ? _unit.ColPush()->Radius() : 0.0f;
    constexpr float RayLength = 1.25f;
    const int mask = GroundMask();

    Engine::Vector3 pick = position + direction * step;
    Engine::RaycastHit forwardHit;
    if (Engine::Physics::Raycast(castPoint, direction, RayLength, mask, &forwardHit)) {
        // The goal lies one body radius short of the wall: a wall 1.0 ahead of a unit of radius
        // 0.3 lets it advance 0.7 at most.
        Engine::Vector3 forwardPoint = forwardHit.point - direction * radius;
        forwardPoint.y = position.y;
        pick = MoveTowards(position, forwardPoint, step);
        if (forwardHit.distance <= radius + 0.05f) {
            // Blocked ahead: slide along whichever side opens up more.
            float bestDistance = std::numeric_limits<float>::lowest();
            const Engine::Vector3 forward = _unit.GetTransform().Forward();
            for (const float sideAngle : {-30.0f, 30.0f}) {
                const Engine::Vector3 side = TorvinExtension::RotateYAxis(forward, sideAngle);
                Engine::RaycastHit sideHit;
                if (!Engine::Physics::Raycast(castPoint, side, RayLength, mask, &sideHit)) continue;
                // The second side must beat the first by more than 0.05, so nearly equal sides
                // keep the first choice: after 0.80 at -30 degrees, +30 needs more than 0.85.
                if (sideHit.distance <= bestDistance + 0.05f) continue;
                bestDistance = sideHit.distance;
                Engine::Vector3 goal = sideHit.point + (forwardPoint - forwardHit.point);
                goal.y = position.y;
                pick = MoveTowards(position, goal, step);
            }
        }
    }
    // Handed over as a difference because Move adds it to the position again, after applying the
    // state's multiplier.
    Move(pick - position);
}

void UnitMovement::ResetMoving() {
    // The flags are cleared directly, with no blend to idle; FinishMoveFactor goes through
    // SetIsMoving and does blend.
    _isMoving = false;
    _isManualMoving = false;
}

void UnitMovement::FinishMoveFactor() {
    SetIsMoving(false);
    _isManualMoving = false;
}

}  // namespace Dunvarra::Battle
