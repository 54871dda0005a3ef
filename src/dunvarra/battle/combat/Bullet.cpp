#include "dunvarra/battle/combat/Bullet.h"

#include <algorithm>
#include <string>

#include "dunvarra/battle/combat/Flight.h"
#include "dunvarra/battle/pool/BulletPool.h"
#include "dunvarra/battle/pool/EffectPool.h"
#include "dunvarra/battle/pool/PoolBase.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/unit/E_BattleObjectType.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "kelvaro/statics/BulletInfo.h"

namespace Dunvarra::Battle {

namespace {
constexpr Engine::Vector3 Zero{0.0f, 0.0f, 0.0f};
constexpr Engine::Vector3 WorldForward{0.0f, 0.0f, 1.0f};
// A record without a life would fly forever; it lives for its first frame instead.
constexpr float ShortestLife = 1e-4f;

int BulletLayerFor(E_Camp targetCamp) {
    if (targetCamp == E_Camp::Enemy) return Engine::LayerMask::NameToLayer("AllyBullet");
    if (targetCamp == E_Camp::Ally) return Engine::LayerMask::NameToLayer("EnemyBullet");
    return -1;
}

// The side a touched object fights for; None for things a bullet never hits.
E_Camp CampOf(E_BattleObjectType type) {
    switch (type) {
        case E_BattleObjectType::PLAYER:
        case E_BattleObjectType::ALLY:
            return E_Camp::Ally;
        case E_BattleObjectType::ENEMY:
            return E_Camp::Enemy;
        default:
            return E_Camp::None;
    }
}
}  // namespace

Bullet::Bullet() {
    _battleObjectType = E_BattleObjectType::BULLET;
    _hitUnits.reserve(16);
    // The only alarm listener for the object's whole life: re-firing a pooled bullet re-arms the
    // timer without adding listeners.
    _lifeTimeTimer.AddAlarmListener([this] { Die_LifeTime(); });
}

void Bullet::Init(const Kelvaro::Statics::BulletInfo& info) {
    if (initialized) return;
    _info = &info;
    initialized = true;
}

void Bullet::Awake() {
    _col = GetGameObject().GetComponent<Engine::Collider>();
    if (_col == nullptr)
        Engine::Log::Error("Bullet : 트리거 콜라이더가 없습니다!! : " + GetGameObject().Name());
}

bool Bullet::ResetBullet(Unit* hostUnit, const Engine::Vector3& startPos,
                         const Engine::Vector3& lookVectorOverride) {
    if (hostUnit == nullptr) {
        Engine::Log::Error("Bullet.TryFire : hostUnit 이 Null 입니다!!");
        return false;
    }
    const Engine::Vector3 look =
        Flight::IsZero(lookVectorOverride) ? hostUnit->LookVector() : lookVectorOverride;
    return ResetBullet(hostUnit->Hash(), hostUnit->Stat(), BattleManager::GetOppositeCamp(hostUnit->Camp()),
                       startPos, look);
}

bool Bullet::ResetBullet(Bullet* hostBullet, const Engine::Vector3& startPosOverride,
                         const Engine::Vector3& lookVectorOverride) {
    if (hostBullet == nullptr) {
        Engine::Log::Error("Bullet.TryFire : hostBullet 이 Null 입니다!!");
        return false;
    }
    const Engine::Vector3 start =
        Flight::IsZero(startPosOverride) ? hostBullet->GetTransform().Position() : startPosOverride;
    const Engine::Vector3 look =
        Flight::IsZero(lookVectorOverride) ? hostBullet->LookVector() : lookVectorOverride;
    return ResetBullet(hostBullet->HostUnitHash(), hostBullet->StatSnapshot(), hostBullet->TargetCamp(),
                       start, look);
}

bool Bullet::ResetBullet(int hostUnitHash, const UnitStat& statSnapshot, E_Camp targetCamp,
                         const Engine::Vector3& startPos, const Engine::Vector3& lookVectorOverride) {
    if (_info == nullptr) {
        Engine::Log::Error("Bullet.TryFire : Init 되지 않은 Bullet 입니다!! : " + GetGameObject().Name());
        return false;
    }
    _hostUnitHash = hostUnitHash;
    // Assignment into the kept snapshot reuses its big integers' storage.
    _statSnapshot = statSnapshot;
    _targetCamp = targetCamp;
    _startPos = startPos;
    _isCrit = false;

    Engine::Transform& transform = GetTransform();
    _lookVector = WorldForward;
    transform.SetForward(WorldForward);
    if (!Flight::IsZero(lookVectorOverride)) SetLookVector(lookVectorOverride);
    _velocity = _lookVector * _info->Speed;
    _facedAlong = _velocity;  // already turned along it
    transform.SetPosition(startPos);
    _hitUnits.clear();

    SetLayerFor(targetCamp);

    _lifeTimeTimer.StartTimer(std::max(_info->LifeTime, ShortestLife));
    _isAlive = true;
    GetGameObject().SetActive(true);
    if (BattleManager* manager = BattleManager::Exists() ? BattleManager::Shared() : nullptr) {
        if (Engine::Transform* layer = manager->T_BulletLayer()) transform.SetParent(layer, true);
    }

    if (!_info->StartFx.empty()) CreateEffect(_info->StartFx, transform.Position(), _lookVector);
    return true;
}

void Bullet::SetLayerFor(E_Camp targetCamp) {
    const int layer = BulletLayerFor(targetCamp);
    if (layer >= 0) GetGameObject().SetLayer(layer);
}

void Bullet::SetLookVector(const Engine::Vector3& lookVector) {
    const Engine::Vector3 level{lookVector.x, 0.0f, lookVector.z};
    if (Flight::IsZero(level)) return;
    _lookVector = glm::normalize(level);
    GetTransform().SetForward(_lookVector);
    // The flight turns it back along its velocity on the next frame.
    _facedAlong = Engine::Vector3(0.0f);
}

void Bullet::Update() {
    if (!_isAlive) return;
    const float deltaTime = TimeManager::deltaTime();
    Flight::Advance(GetTransform(), _velocity, deltaTime, _facedAlong);
    _lifeTimeTimer.ElapsedTime(deltaTime);
}

void Bullet::OnTriggerEnter(Engine::Collider& other) {
    Touch(other);
}

// Also while overlapping: a unit that becomes a target inside a hit box (raised to the other
// side, say) is hit then. The hit set keeps it to one hit per unit.
void Bullet::OnTriggerStay(Engine::Collider& other) {
    Touch(other);
}

void Bullet::Touch(Engine::Collider& other) {
    if (!_isAlive) return;
    // The hit collider may sit on a child of the unit's object.
    BattleObject* touched = other.GetGameObject().GetComponentInParent<BattleObject>();
    if (touched == nullptr) return;
    const E_Camp camp = CampOf(touched->BattleObjectType());
    if (camp == E_Camp::None || camp != _targetCamp) return;
    DoDamageToUnit(touched->GetGameObject().GetComponent<Unit>());
}

bool Bullet::WasHit(int unitHash) const {
    return std::find(_hitUnits.begin(), _hitUnits.end(), unitHash) != _hitUnits.end();
}

void Bullet::DoDamageToUnit(Unit* target) {
    if (target == nullptr || !target->IsAlive() || _info == nullptr) return;
    const int hash = target->Hash();
    if (WasHit(hash)) return;
    target->Damaged(this);
    _hitUnits.push_back(hash);
    // The hit may have ended the stage, and with it every bullet's flight.
    if (!_isAlive) return;

    if (!_info->HitFx.empty()) CreateEffect(_info->HitFx, Zero, Zero);
    if (!_info->HitBullet.empty()) CreateBullet(_info->HitBullet);
    if (_info->KnockBack != 0.0f) {
        const Engine::Vector3 pushDir = _info->IsCircularKnockBack || Flight::IsZero(_velocity)
                                            ? target->GetTransform().Position() - GetTransform().Position()
                                            : _velocity;
        target->KnockBack(pushDir, _info->KnockBack, _info->KnockBackJumpAdd, false);
    }
    if (_info->Stun != 0.0f) target->Stun(_info->Stun);
    if (!_info->Penetration) Die();
}

void Bullet::Die_LifeTime() {
    if (!_isAlive) return;
    if (_info != nullptr && !_info->LifeTimeDeadBullet.empty()) CreateBullet(_info->LifeTimeDeadBullet);
    Die();
}

void Bullet::Die() {
    if (!_isAlive) return;
    _isAlive = false;
    _lifeTimeTimer.Stop();
    GetGameObject().SetActive(false);
    if (_ownPool != nullptr) _ownPool->Return(*this);
}

void Bullet::OnDisable() {
    // An object going down with its scene is not put back: the pool drops it.
    if (_isAlive && !GetGameObject().IsDestroyPending()) Die();
}

void Bullet::OnReturn() {
    // Taken back without dying (a stage restart): the flight is over all the same.
    _isAlive = false;
    _lifeTimeTimer.Stop();
}

std::string_view Bullet::GetObjectPoolId() const {
    return _info != nullptr ? std::string_view(_info->key) : std::string_view();
}

Effect* Bullet::CreateEffect(std::string_view effectId, const Engine::Vector3& startPos,
                             const Engine::Vector3& lookVectorOverride) {
    const Engine::Vector3 pos = Flight::IsZero(startPos) ? GetTransform().Position() : startPos;
    const Engine::Vector3 look = Flight::IsZero(lookVectorOverride) ? _lookVector : lookVectorOverride;
    // What the battle manager's entry point does, without needing a manager.
    return EffectPool::CreateEffect(effectId, pos, look);
}

Bullet* Bullet::CreateBullet(std::string_view bulletId) {
    return BulletPool::CreateBullet(bulletId, this, Zero, Zero);
}

}  // namespace Dunvarra::Battle
