#include <algorithm>
#include <cmath>
#include <limits>

#include "dunvarra/TorvinExtension_Vectors.h"
#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/marker/BattleUnitShadowManager.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/unit/AirborneCurves.h"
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
    if (length <= maxStep || length == 0.0f) return to;
    return from + delta / length * maxStep;
}

int GroundMask() {
    const int layer = Unit::HASH_GroundLayer();
    return layer < 0 ? 0 : (1 << layer);
}

}  // namespace

void Unit::MoveToDest(const Engine::Vector3& destPos) {
    // The enemy summon area does not restrict placement in this build: there is no clamp to apply.
    Engine::Vector3 pos = destPos;
    if (!IsAirborne()) pos.y = 0.0f;
    GetTransform().SetPosition(pos);
    if (Engine::Rigidbody* rigid = _rigid.Get()) rigid->MovePosition(pos);
    if (BattleUnitShadowManager* shadow = ShadowManager()) shadow->UpdateShadowY();
}

void Unit::Move(const Engine::Vector3& moveAmount) {
    if (State_MoveSpeedMult == 0.0f) return;
    MoveToDest(GetTransform().Position() + moveAmount * State_MoveSpeedMult);
    UnitAIBase* ai = _ai.Get();
    const bool aimingWithTarget =
        State_LookAimingEnemy && !(ai != nullptr && ai->CurAimingTarget() == nullptr);
    if (!aimingWithTarget) SetLookVector(moveAmount);
}

bool Unit::TryMoveToTargetWithMoveSpeed(const Engine::Transform& target, float moveSpeed) {
    return TryMoveToTargetWithMoveSpeed(target.Position(), moveSpeed);
}

bool Unit::TryMoveToTargetWithMoveSpeed(const Engine::Vector3& targetPos, float moveSpeed) {
    if (IsAirborne() || IsStun()) return false;
    const Engine::Vector3 diff = Horizontal(targetPos - GetTransform().Position());
    if (IsZero(diff)) return false;
    float speed = moveSpeed;
    if (moveSpeed == DefaultMoveSpeedMark) speed = _info != nullptr ? _info->MoveSpeed : _stat.MoveSpeed;
    Move(glm::normalize(diff) * speed * TimeManager::deltaTime());
    return true;
}

void Unit::Look(const Engine::Transform& target) {
    SetLookVector(target.Position() - GetTransform().Position());
}

void Unit::SetLookVector(const Engine::Vector3& lookVector) {
    const Engine::Vector3 flat = Horizontal(lookVector);
    if (IsZero(flat)) return;
    _lookVector = glm::normalize(flat);
    Engine::Transform& t = GetTransform();
    t.LookAt(t.Position() + _lookVector, Engine::Axis::Up);
}

void Unit::SetIsMoving(bool isMoving) {
    if (isMoving != _isMoving) {
        if (Engine::Animator* anim = Anim())
            anim->CrossFadeInFixedTime(isMoving ? HASH_Move : HASH_Idle, 0.1f, ANIM_LAYER_MOVE);
    }
    _isMoving = isMoving;
}

void Unit::Teleport(const Engine::Vector3& pos) {
    if (!_isAlive) return;
    MoveToDest(pos);
    if (_camp == E_Camp::Enemy) CreateEffect("FX_EnemyTeleport", Engine::Vector3(0.0f));
    if (_camp == E_Camp::Ally) CreateEffect("FX_AllyTeleport", Engine::Vector3(0.0f));
}

void Unit::UpdateMoveFactor(float radian, float factor) {
    if (!_isAlive || IsAirborne() || IsStun() || State_MoveSpeedMult == 0.0f) return;
    SetIsMoving(true);
    _isManualMoving = true;
    const float speed = MoveSpeed() * std::max(0.7f, factor);
    if (IsPlayer()) {
        if (Engine::Animator* anim = Anim())
            anim->SetFloat(HASH_MoveSpeed, factor * 0.7f * TimeManager::TimeScale() + 0.3f);
    }
    float degrees = radian * 57.29578f;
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

    const Engine::Vector3 position = GetTransform().Position();
    const float step = speed * TimeManager::deltaTime();
    const Engine::Vector3 castPoint = position + Engine::Axis::Up * 0.25f;
    const float radius = _colPush ? _colPush->Radius() : 0.0f;
    constexpr float RayLength = 1.25f;
    const int mask = GroundMask();

    Engine::Vector3 pick = position + direction * step;
    Engine::RaycastHit forwardHit;
    if (Engine::Physics::Raycast(castPoint, direction, RayLength, mask, &forwardHit)) {
        Engine::Vector3 forwardPoint = forwardHit.point - direction * radius;
        forwardPoint.y = position.y;
        pick = MoveTowards(position, forwardPoint, step);
        if (forwardHit.distance <= radius + 0.05f) {
            // Blocked ahead: slide along whichever side opens up more.
            float bestDistance = std::numeric_limits<float>::lowest();
            const Engine::Vector3 forward = GetTransform().Forward();
            for (const float sideAngle : {-30.0f, 30.0f}) {
                const Engine::Vector3 side = TorvinExtension::RotateYAxis(forward, sideAngle);
                Engine::RaycastHit sideHit;
                if (!Engine::Physics::Raycast(castPoint, side, RayLength, mask, &sideHit)) continue;
                if (sideHit.distance <= bestDistance + 0.05f) continue;
                bestDistance = sideHit.distance;
                Engine::Vector3 goal = sideHit.point + (forwardPoint - forwardHit.point);
                goal.y = position.y;
                pick = MoveTowards(position, goal, step);
            }
        }
    }
    Move(pick - position);
}

void Unit::FinishMoveFactor() {
    SetIsMoving(false);
    _isManualMoving = false;
}

void Unit::KnockBack(Engine::Vector3 pushDir, float pushAmount, float jumpHeightAdd,
                     bool changeStateToAirborne) {
    if (!_isAlive || _isBoss) return;
    pushDir.y = 0.0f;
    const Engine::Vector3 position = GetTransform().Position();
    const Engine::Vector3 dest = IsZero(pushDir) ? position : position + glm::normalize(pushDir) * pushAmount;
    Airborne((2.0f * jumpHeightAdd + pushAmount) * 0.12f, jumpHeightAdd + 0.3f, dest, changeStateToAirborne);
}

void Unit::Airborne(float time, float jumpHeight, const Engine::Vector3& destWorldPos,
                    bool changeStateToAirborne) {
    if (!_isAlive || _isBoss) return;
    _isWallHit = false;
    _airborneStartPos = GetTransform().Position();
    _airborneDestPos = Engine::Vector3(destWorldPos.x, 0.0f, destWorldPos.z);
    _airborneJumpHeight = jumpHeight;
    // A timer with no length would never ring and leave the unit in the air for good.
    if (time <= 0.0f) return;
    // The state first: once the flight runs the unit is no longer state-changeable, and the
    // unforced change would always be refused.
    if (changeStateToAirborne) ChangeState(E_UnitState::Airborne);
    _airborneTimer.StartTimer(time);
}

void Unit::UpdateAirborne() {
    if (_airborneTimer.TimeOver() || _airborneTimer.AlarmTime() <= 0.0f) return;
    const float t = _airborneTimer.Time() / _airborneTimer.AlarmTime();
    const float progress = std::clamp(AirborneCurves::Move(t), 0.0f, 1.0f);
    const float height = AirborneCurves::Jump(t) * _airborneJumpHeight;
    const Engine::Vector3 position = GetTransform().Position();
    if (_isWallHit) {
        MoveToDest(Engine::Vector3(position.x, height, position.z));
        return;
    }
    const Engine::Vector3 desired(std::lerp(_airborneStartPos.x, _airborneDestPos.x, progress), height,
                                  std::lerp(_airborneStartPos.z, _airborneDestPos.z, progress));
    const float radius = _colHit ? _colHit->Radius() : 0.0f;
    const Engine::Vector3 origin = position + Engine::Axis::Up * radius;
    const Engine::Vector3 stepVector = desired - origin;
    const float distance = glm::length(stepVector);
    Engine::RaycastHit hit;
    if (distance > 0.0f && Engine::Physics::Raycast(origin, stepVector, distance, GroundMask(), &hit)) {
        _isWallHit = true;
        MoveToDest(hit.point - stepVector * radius);
        if (_airborneJumpHeight < 0.5f) _airborneTimer.StopAndInvoke();
        return;
    }
    MoveToDest(desired);
}

void Unit::FinishAirborne() {
    _airborneTimer.Stop();
    const Engine::Vector3 position = GetTransform().Position();
    MoveToDest(_isWallHit ? Engine::Vector3(position.x, 0.0f, position.z) : _airborneDestPos);
    if (CurrentStateKey() == E_UnitState::Airborne) TerminateState();
}

void Unit::Stun(float time) {
    // A stun on a corpse would pull it out of its death state; a stun without length never ends.
    if (!_isAlive || time <= 0.0f) return;
    _stunTimer.StartTimer(time);
    if (Engine::GameObject* stunFx = StunFx.Get()) stunFx->SetActive(true);
    ChangeState(E_UnitState::Stun, true, 9999.0f);
}

void Unit::FinishStun() {
    _stunTimer.Stop();
    if (Engine::GameObject* stunFx = StunFx.Get()) stunFx->SetActive(false);
    if (CurrentStateKey() == E_UnitState::Stun) TerminateState();
}

}  // namespace Dunvarra::Battle
