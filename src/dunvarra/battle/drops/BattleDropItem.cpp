#include "dunvarra/battle/drops/BattleDropItem.h"

#include <cmath>

#include "dunvarra/battle/combat/Effect.h"
#include "dunvarra/battle/drops/DropFlight.h"
#include "dunvarra/battle/stage/BattleRegistry.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/unit/E_BattleObjectType.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Dunvarra::Battle {

namespace {
// The pop: up, and out in a random direction, so that the coins of one kill spread apart.
constexpr float PopUpSpeed = 3.5f;
constexpr float PopMinOutSpeed = 0.8f;
constexpr float PopMaxOutSpeed = 2.2f;
constexpr float TwoPi = 6.2831853f;
}  // namespace

BattleDropItem::BattleDropItem() {
    _battleObjectType = E_BattleObjectType::ITEM;
}

void BattleDropItem::SetHostFX(Effect* hostFx) {
    _hostFx = hostFx;
}

void BattleDropItem::SetRigid(Engine::Rigidbody* rigid) {
    _rigid = rigid;
}

void BattleDropItem::Awake() {
    if (!_hostFx) _hostFx = GetGameObject().GetComponent<Effect>();
    if (!_rigid) _rigid = GetGameObject().GetComponent<Engine::Rigidbody>();
}

void BattleDropItem::StartDrop() {
    if (Engine::Rigidbody* rigid = _rigid.Get()) rigid->SetIsKinematic(false);
    _isDropFinished = false;
    _isSuckingToEat = false;
    if (BattleRegistry* registry = BattleRegistry::SharedOrNull()) registry->RegistDropItem(this);
    Spread();
    RunRoutine(CO_Drop());
}

void BattleDropItem::Spread() {
    Engine::Rigidbody* rigid = _rigid.Get();
    if (rigid == nullptr) return;
    const float angle = Engine::Random::Range(0.0f, TwoPi);
    const float out = Engine::Random::Range(PopMinOutSpeed, PopMaxOutSpeed);
    rigid->SetVelocity({std::cos(angle) * out, PopUpSpeed, std::sin(angle) * out});
}

Engine::Routine BattleDropItem::CO_Drop() {
    _timer = 0.0f;
    // Engine time: the spreading is part of the show, not of the fight that slow motion stretches.
    while (_timer < _dropSpreadingDuration) {
        co_await Engine::NextFrame();
        _timer += Engine::Time::DeltaTime();
    }
    _isDropFinished = true;
    DropFinishTask();
}

void BattleDropItem::StartEatToPlayer() {
    _isSuckingToEat = true;
    if (!GetGameObject().ActiveInHierarchy()) return;
    RunRoutine(CO_EatToPlayer());
}

Engine::Routine BattleDropItem::CO_EatToPlayer() {
    if (Engine::Rigidbody* rigid = _rigid.Get()) rigid->SetIsKinematic(true);
    _timer = 0.0f;
    Engine::Transform& t = GetTransform();
    const Engine::Vector3 start = t.Position();
    const float duration = DropFlight::Duration(start);
    while (_timer < duration) {
        co_await Engine::NextFrame();
        _timer += TimeManager::deltaTime() * SuckingSpeedMult;
        DropFlight::Place(t, start, _timer, duration);
    }
    if (Engine::Rigidbody* rigid = _rigid.Get()) rigid->SetIsKinematic(false);
    EatItem();
}

void BattleDropItem::WaitAndStartEatToPlayer() {
    StopRunningRoutine();
    if (!GetGameObject().ActiveInHierarchy()) return;
    RunRoutine(CO_WaitAndEat());
}

Engine::Routine BattleDropItem::CO_WaitAndEat() {
    co_await Engine::WaitForSeconds(2.0);
    StartEatToPlayer();
}

void BattleDropItem::EatItem() {
    _isSuckingToEat = false;
    if (BattleRegistry* registry = BattleRegistry::SharedOrNull()) registry->UnregistDropItem(this);
    if (Engine::Rigidbody* rigid = _rigid.Get()) {
        rigid->SetIsKinematic(false);
        rigid->ResetInertiaTensor();
    }
    // Last: the effect's end switches the object off, which stops this item's routines.
    if (Effect* host = _hostFx.Get()) host->Die();
}

void BattleDropItem::OnDisable() {
    if (GetGameObject().IsDestroyPending()) return;
    // Switched off on its way to the player (the field cleared behind a fade before it landed):
    // it was the player's already.
    if (_isSuckingToEat) {
        EatItem();
        return;
    }
    // Taken back by its pool without being eaten (its effect's life ran out): a registry entry
    // would point at an object that the pool hands out again.
    if (BattleRegistry* registry = BattleRegistry::SharedOrNull()) registry->UnregistDropItem(this);
}

void BattleDropItem::OnTriggerEnter(Engine::Collider& other) {
    OnContact(other);
}

void BattleDropItem::OnTriggerStay(Engine::Collider& other) {
    OnContact(other);
}

void BattleDropItem::OnCollisionEnter(Engine::Collider& other) {
    OnContact(other);
}

void BattleDropItem::OnCollisionStay(Engine::Collider& other) {
    OnContact(other);
}

void BattleDropItem::OnContact(Engine::Collider& other) {
    if (!_isEatWhenCollised || !_isDropFinished || !GetGameObject().ActiveInHierarchy()) return;
    const auto* touched = other.GetGameObject().GetComponent<BattleObject>();
    if (touched == nullptr || touched->BattleObjectType() != E_BattleObjectType::PLAYER) return;
    EatItem();
}

void BattleDropItem::RunRoutine(Engine::Routine routine) {
    StopRunningRoutine();
    _routine = StartCoroutine(std::move(routine));
}

void BattleDropItem::StopRunningRoutine() {
    if (_routine.IsRunning()) StopCoroutine(_routine);
    _routine = {};
}

}  // namespace Dunvarra::Battle
