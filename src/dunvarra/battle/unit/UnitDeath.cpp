/*
 * Carries a unit from death to its release, with its rewards, or back to life as an ally. Die only
 * enters the death state and tells the AI; DeadProc then clears the alive flag, changes the look
 * and pays gold and experience. WaitAndRelease starts the timer whose alarm releases the unit,
 * while DieImmediately skips state, rewards and wait. A second timer, started by
 * StartNecromancing, ends in Necromance. Init must have connected both alarms before either timer
 * is started.
 */
#include "dunvarra/battle/unit/UnitDeath.h"

#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/ai/AI_BasicAlly.h"
#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/stage/BattleRegistry.h"
#include "dunvarra/battle/stage/BattleSpawner.h"
#include "dunvarra/battle/unit/CharacterSkin.h"
#include "dunvarra/battle/unit/Unit.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"
#include "engine/physics/SphereCollider.h"
#include "kelvaro/statics/UnitInfo.h"

namespace Dunvarra::Battle {

// Listeners are added, not replaced, so a second call would register the release and the
// necromancy twice. The lambdas hold this object's address, which stays valid because the class
// cannot be copied.
void UnitDeath::Init() {
    _objectReleaseTimer.SetRepeat(false);
    _necroGuage.SetRepeat(false);
    _objectReleaseTimer.AddAlarmListener([this] { _unit.Release(); });
    _necroGuage.AddAlarmListener([this] { Necromance(); });
}

void UnitDeath::StopTimers() {
    _objectReleaseTimer.Stop();
    _necroGuage.Stop();
}

// The alive flag is not cleared here but in DeadProc, so the check stops a call only after
// DeadProc or DieImmediately has run.
void UnitDeath::Die() {
    if (!_unit.IsAlive()) return;
    _unit.ChangeState(E_UnitState::Die, true, 9999.0f);
    if (UnitAIBase* ai = _unit.AI()) ai->DieAI();
}

void UnitDeath::DeadProc() {
    // Must come before the alive flag is cleared, because a knock back on a dead unit is refused.
    // The push is 1 unit backwards, and false keeps the unit in its current state.
    _unit.KnockBack(-_unit.LookVector(), 1.0f, 0.0f, false);
    _unit._isAlive = false;
    if (Engine::SphereCollider* push = _unit.ColPush()) push->SetEnabled(false);
    const SO_ConfigData* config = Common::LocalDataManager::SO_Config();
    if (CharacterSkin* skin = _unit.Skin()) {
        skin->SetWeaponVisible(false);
        if (config != nullptr && config->UnitDeadMaterial)
            skin->SetMaterialToAllRenderers(config->UnitDeadMaterial);
    }
    PayGoldOnDeath();
    if (_unit.Stat().DropExp.Sign() > 0) Common::UserData::AddExp(_unit.Stat().DropExp);
}

// Pays the gold either straight into the wallet or as pieces on the ground. A unit without an info
// record counts as having no pieces and takes the wallet path. When both counts are positive, only
// an enemy drops anything.
void UnitDeath::PayGoldOnDeath() {
    const int deadBone = _unit.Info() != nullptr ? _unit.Info()->DeadBone : 0;
    const int deadGold = _unit.Info() != nullptr ? _unit.Info()->DeadGold : 0;
    // Without pieces to carry it the gold would be lost (and 1 / 0 would be a huge share): paid
    // straight into the wallet instead.
    if (deadBone <= 0 || deadGold <= 0) {
        if (_unit.Stat().DropGold.Sign() > 0) Common::UserData::AddGold(_unit.Stat().DropGold, false);
        return;
    }
    if (_unit.Camp() != E_Camp::Enemy) return;
    // Each piece carries an equal share: 100 gold over 4 pieces is 100 * 0.25, about 25 each. A
    // share below 1 is raised to 1, so many pieces of a small reward can add up to more than
    // DropGold.
    Engine::BigInt perPiece =
        TorvinExtension::EstimateMultiply(_unit.Stat().DropGold, 1.0f / static_cast<float>(deadGold));
    if (perPiece < 1) perPiece = 1;
    // Bones start from the anchor in the effect's record, while gold pieces start from the hip;
    // both add a fresh random offset for each piece.
    for (int i = 0; i < deadBone; ++i)
        _unit.CreateEffect("FX_DeadBone", RandomDropOffset());
    for (int i = 0; i < deadGold; ++i)
        CreateDropGold(perPiece, RandomDropOffset());
    _unit.CreateEffect("FX_DeadBlood", Engine::Vector3(0.0f, 0.8f, 0.0f));
}

Engine::Vector3 UnitDeath::RandomDropOffset() {
    const float x = Engine::Random::Range(-0.3f, 0.3f);
    const float z = Engine::Random::Range(-0.3f, 0.3f);
    return {x, 1.1f, z};
}

// Unregisters the unit before releasing it, so the registry does not keep a unit that has already
// been given back. The player is not unregistered as a summon.
void UnitDeath::DieImmediately() {
    _unit._isAlive = false;
    if (Engine::SphereCollider* push = _unit.ColPush()) push->SetEnabled(false);
    if (CharacterSkin* skin = _unit.Skin()) skin->SetWeaponVisible(false);
    if (BattleRegistry* registry = BattleRegistry::Shared()) {
        if (_unit.Camp() == E_Camp::Ally && !_unit.IsPlayer()) registry->UnRegistSummon(&_unit);
        if (_unit.Camp() == E_Camp::Enemy) registry->UnRegistEnemy(&_unit);
    }
    _unit.Release();
}

void UnitDeath::WaitAndRelease(float waitTime) {
    // A timer without length never rings: such a wait releases at once.
    if (waitTime <= 0.0f) {
        _unit.Release();
        return;
    }
    _objectReleaseTimer.StartTimer(waitTime);
}

DropItem_Gold* UnitDeath::CreateDropGold(const Engine::BigInt& rewardAmount, const Engine::Vector3& offset) {
    BattleSpawner* spawner = BattleSpawner::Shared();
    if (spawner == nullptr) return nullptr;
    return spawner->CreateDropGold(rewardAmount, HipPosition() + offset);
}

DropItem_Weapon* UnitDeath::CreateDropWeapon(std::string_view weaponKey, const Engine::Vector3& offset) {
    BattleSpawner* spawner = BattleSpawner::Shared();
    if (spawner == nullptr) return nullptr;
    return spawner->CreateDropWeapon(weaponKey, HipPosition() + offset);
}

Engine::Vector3 UnitDeath::HipPosition() const {
    return _unit.Skin() ? _unit.Skin()->T_HipTransform().Position() : _unit.GetTransform().Position();
}

// The countdown is fed by UpdateNecromancing. StopNecromancing before it completes leaves the unit
// unchanged.
void UnitDeath::StartNecromancing() {
    _necroGuage.StartTimer(0.5f);
}

void UnitDeath::StopNecromancing() {
    _necroGuage.Stop();
}

void UnitDeath::Necromance() {
    if (_isNecromanced) {
        Engine::Log::Error("중복 네크로맨싱!! : " + _unit.Name());
        return;
    }
    // Set before the conversion starts, so a repeated call ends in the log line above instead of
    // adding a second ally AI.
    _isNecromanced = true;
    AI_BasicAlly& ally = _unit.GetGameObject().AddComponent<AI_BasicAlly>();
    // The new AI is assigned before InitAI and ResetUnit, so a lookup of the unit's _ai during
    // either call finds the ally AI. The reset uses the current position and facing, so the unit
    // rises where it stands.
    _unit._ai = &ally;
    ally.InitAI(&_unit);
    _unit.ResetUnit(_unit.GetTransform().Position(), _unit.LookVector());
    if (CharacterSkin* skin = _unit.Skin()) skin->Necromance();
    _unit.CreateEffect("FX_AllyTeleport", Engine::Vector3(0.0f));
}

}  // namespace Dunvarra::Battle
