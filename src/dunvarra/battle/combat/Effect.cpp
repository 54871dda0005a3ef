#include "dunvarra/battle/combat/Effect.h"

#include <string>

#include "dunvarra/battle/combat/Flight.h"
#include "dunvarra/battle/pool/PoolBase.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/unit/E_BattleObjectType.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"
#include "kelvaro/statics/EffectInfo.h"

namespace Dunvarra::Battle {

namespace {
constexpr Engine::Vector3 WorldForward{0.0f, 0.0f, 1.0f};
constexpr float ShortestLife = 1e-4f;

}  // namespace

Effect::Effect() {
    _battleObjectType = E_BattleObjectType::EFFECT;
    // The only alarm listener for the object's whole life (see Bullet).
    _lifeTimeTimer.AddAlarmListener([this] { Die(); });
}

void Effect::Init(const Kelvaro::Statics::EffectInfo& info) {
    if (initialized) return;
    _info = &info;
    initialized = true;
}

void Effect::ResetEffect(const Engine::Vector3& startPos, const Engine::Vector3& lookVector) {
    if (_info == nullptr) {
        Engine::Log::Error("Effect.ResetEffect : Init 되지 않은 Effect 입니다!! : " + GetGameObject().Name());
        return;
    }
    _lifeTimeTimer.ResetAndStop();
    _startPos = startPos;
    _lookVector = WorldForward;
    GetTransform().SetForward(WorldForward);
    SetLookVector(lookVector);
    _velocity = _lookVector * _info->Speed;
    _facedAlong = _velocity;  // already turned along it
    _lifeTime = _info->LifeTime;
    GetTransform().SetPosition(startPos);
    // A record without a life would stay forever; it lives for its first frame instead.
    _lifeTimeTimer.StartTimer(_lifeTime > 0.0f ? _lifeTime : ShortestLife);
    _isAlive = true;
    GetGameObject().SetActive(true);
    if (BattleManager* manager = BattleManager::Exists() ? BattleManager::Shared() : nullptr) {
        if (Engine::Transform* layer = manager->T_EffectLayer()) GetTransform().SetParent(layer, true);
    }
}

void Effect::SetLookVector(const Engine::Vector3& lookVector) {
    if (Flight::IsZero(lookVector)) return;
    _lookVector = glm::normalize(lookVector);
    GetTransform().SetForward(_lookVector);
    // The flight turns it back along its velocity on the next frame.
    _facedAlong = Engine::Vector3(0.0f);
}

void Effect::Update() {
    if (!_isAlive) return;
    const float deltaTime = TimeManager::deltaTime();
    Flight::Advance(GetTransform(), _velocity, deltaTime, _facedAlong);
    _lifeTimeTimer.ElapsedTime(deltaTime);
}

void Effect::Die() {
    if (!_isAlive) return;
    _isAlive = false;
    _lifeTimeTimer.Stop();
    GetGameObject().SetActive(false);
    if (_ownPool != nullptr) _ownPool->Return(*this);
}

void Effect::OnDisable() {
    // An object going down with its scene is not put back: the pool drops it.
    if (_isAlive && !GetGameObject().IsDestroyPending()) Die();
}

void Effect::OnReturn() {
    _isAlive = false;
    _lifeTimeTimer.Stop();
}

std::string_view Effect::GetObjectPoolId() const {
    return _info != nullptr ? std::string_view(_info->key) : std::string_view();
}

}  // namespace Dunvarra::Battle
