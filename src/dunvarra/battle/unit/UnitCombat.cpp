#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

#include "dunvarra/Config.h"
#include "dunvarra/SO_ConfigData.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/ai/AI_BasicAlly.h"
#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/combat/Bullet.h"
#include "dunvarra/battle/combat/Effect.h"
#include "dunvarra/battle/hud/BattleDmgFontManager.h"
#include "dunvarra/battle/hud/BattleHPBarManager.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/CharacterSkin.h"
#include "dunvarra/battle/unit/Unit.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"
#include "engine/physics/SphereCollider.h"
#include "kelvaro/statics/BulletInfo.h"
#include "kelvaro/statics/EffectInfo.h"
#include "kelvaro/statics/UnitInfo.h"

namespace Dunvarra::Battle {

namespace {

bool IsZero(const Engine::Vector3& v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

}  // namespace

Bullet* Unit::CreateBullet(std::string_view bulletId, Unit* targetUnit) {
    Engine::Vector3 look(0.0f);
    if (targetUnit != nullptr) {
        const Engine::Vector3 muzzle = _skin ? _skin->T_GunFire().Position() : GetTransform().Position();
        const Engine::Vector3 targetHip = targetUnit->Skin() ? targetUnit->Skin()->T_HipTransform().Position()
                                                             : targetUnit->GetTransform().Position();
        look = targetHip - muzzle;
    }
    return CreateBullet(bulletId, look, Engine::Vector3(0.0f));
}

Bullet* Unit::CreateBullet(std::string_view bulletId, const Engine::Vector3& lookVectorOverride,
                           const Engine::Vector3& forcePosition) {
    BattleManager* manager = BattleManager::Shared();
    if (manager == nullptr) return nullptr;
    const Kelvaro::Statics::BulletInfo* info = Common::LocalDataManager::GetBulletInfo(bulletId);
    Engine::Vector3 position = forcePosition;
    if (IsZero(forcePosition)) {
        const std::string_view anchor =
            info != nullptr ? std::string_view(info->AnchorPoint) : std::string_view();
        CharacterSkin* skin = _skin.Get();
        if (skin == nullptr)
            position = GetTransform().Position();
        else if (anchor == "ROOT")
            position = skin->GetTransform().Position();
        else if (anchor == "OVERHEAD")
            position = skin->T_OverHead().Position();
        else if (anchor == "HIP")
            position = skin->T_HipTransform().Position();
        else
            position = skin->T_GunFire().Position();
    }
    Bullet* bullet = manager->CreateBullet(bulletId, this, lookVectorOverride, position);
    if (bullet == nullptr) return nullptr;
    bullet->SetIsCrit(BattleManager::RateCheck(_stat.CritRate));
    if (info != nullptr && info->IsAttatch) bullet->GetTransform().SetParent(&GetTransform());
    return bullet;
}

Effect* Unit::CreateEffect(std::string_view effectID, const Engine::Vector3& offset) {
    BattleManager* manager = BattleManager::Shared();
    if (manager == nullptr) return nullptr;
    const Kelvaro::Statics::EffectInfo* info = Common::LocalDataManager::GetEffectInfo(effectID);
    const std::string_view anchor =
        info != nullptr ? std::string_view(info->AnchorPoint) : std::string_view();
    Engine::Vector3 position = GetTransform().Position();
    if (CharacterSkin* skin = _skin.Get()) {
        if (anchor == "OVERHEAD") position = skin->T_OverHead().Position();
        if (anchor == "GUNFIRE") position = skin->T_GunFire().Position();
        if (anchor == "HIP") position = skin->T_HipTransform().Position();
    }
    Effect* effect = manager->CreateEffect(effectID, position + offset, _lookVector);
    if (effect != nullptr && info != nullptr && info->IsAttatch)
        effect->GetTransform().SetParent(&GetTransform());
    return effect;
}

void Unit::FireSingleBasicAttackBullet() {
    if (UnitAIBase* ai = _ai.Get()) ai->FireSingleBasicAttackBullet();
}

void Unit::FireSingleSkillBullet(int bulletIndex) {
    if (UnitAIBase* ai = _ai.Get()) ai->FireSingleSkillBullet(bulletIndex);
}

namespace {
// The HUD's managers, or null without a battle or a HUD (a unit tested on its own).
BattleUIMain* Hud() {
    return BattleManager::Exists() ? BattleManager::Shared()->BattleUIMain() : nullptr;
}
}  // namespace

void Unit::Damaged(Bullet* hitBullet) {
    if (!_isAlive || hitBullet == nullptr) return;
    const UnitStat& snapshot = hitBullet->StatSnapshot();
    float mult = 1.0f;
    if (hitBullet->IsCrit()) mult = Config::Battle_CritDmgMult_Base + snapshot.CritDmgRate_Add;
    const Kelvaro::Statics::BulletInfo* info = hitBullet->Info();
    mult *= info != nullptr ? info->DamageMult : 1.0f;
    // In a reused number: a crowded stage lands hundreds of hits a second.
    TorvinExtension::EstimateMultiplyInto(snapshot.Attack, mult, _damageTemp);
    BattleManager* manager = BattleManager::Shared();
    Unit* attacker = manager != nullptr ? manager->GetUnitByHash(hitBullet->HostUnitHash()) : nullptr;
    Damaged(_damageTemp, hitBullet->IsCrit(), attacker);
}

void Unit::Damaged(const Engine::BigInt& finalDamage, bool isCrit, Unit* hostUnit) {
    _hpTemp = _hp;
    _hpTemp -= finalDamage;
    SetHp(_hpTemp);
    // The flash is for the living: on the killing blow it would cover the dead look for good, as
    // a dead unit's flash timer no longer runs.
    if (_isAlive) {
        if (CharacterSkin* skin = _skin.Get()) {
            const SO_ConfigData* config = Common::LocalDataManager::SO_Config();
            if (config != nullptr && config->UnitDamagedMaterial)
                skin->SetMaterialToAllRenderers(config->UnitDamagedMaterial);
        }
        _damagedMaterialTimer.StartTimer(0.1f);
    }
    if (IsShowHpBar) ShowHpBar(2.0f);
    BattleUIMain* hud = Hud();
    if (BattleDmgFontManager* numbers = hud != nullptr ? hud->DmgFontManager() : nullptr)
        numbers->ShowDmgFont(this, hostUnit, finalDamage, IsPlayer(), isCrit);
}

void Unit::Heal(const Engine::BigInt& amount) {
    _hpTemp = _hp;
    _hpTemp += amount;
    SetHp(_hpTemp);
    if (IsShowHpBar) ShowHpBar(2.0f);
}

void Unit::Heal_FullHp() {
    Heal(_stat.MaxHp);
}

void Unit::RefillFullHp() {
    SetHp(_stat.MaxHp);
}

void Unit::ShowHpBar(float turnOffTime) {
    BattleUIMain* hud = Hud();
    if (BattleHPBarManager* bars = hud != nullptr ? hud->HpBarManager() : nullptr)
        bars->ShowHPGuage(this, turnOffTime);
}

void Unit::HideHpBar() {
    BattleUIMain* hud = Hud();
    if (BattleHPBarManager* bars = hud != nullptr ? hud->HpBarManager() : nullptr)
        bars->TryUnRegistHPGuage(Hash());
}

void Unit::Die() {
    if (!_isAlive) return;
    ChangeState(E_UnitState::Die, true, 9999.0f);
    if (UnitAIBase* ai = _ai.Get()) ai->DieAI();
}

void Unit::DeadProc() {
    KnockBack(-_lookVector, 1.0f, 0.0f, false);
    _isAlive = false;
    if (Engine::SphereCollider* push = _colPush.Get()) push->SetEnabled(false);
    const SO_ConfigData* config = Common::LocalDataManager::SO_Config();
    if (CharacterSkin* skin = _skin.Get()) {
        skin->SetWeaponVisible(false);
        if (config != nullptr && config->UnitDeadMaterial)
            skin->SetMaterialToAllRenderers(config->UnitDeadMaterial);
    }
    PayGoldOnDeath();
    if (_stat.DropExp.Sign() > 0) Common::UserData::AddExp(_stat.DropExp);
}

void Unit::PayGoldOnDeath() {
    const int deadBone = _info != nullptr ? _info->DeadBone : 0;
    const int deadGold = _info != nullptr ? _info->DeadGold : 0;
    // Without pieces to carry it the gold would be lost (and 1 / 0 would be a huge share): paid
    // straight into the wallet instead.
    if (deadBone <= 0 || deadGold <= 0) {
        if (_stat.DropGold.Sign() > 0) Common::UserData::AddGold(_stat.DropGold, false);
        return;
    }
    if (_camp != E_Camp::Enemy) return;
    Engine::BigInt perPiece =
        TorvinExtension::EstimateMultiply(_stat.DropGold, 1.0f / static_cast<float>(deadGold));
    if (perPiece < 1) perPiece = 1;
    for (int i = 0; i < deadBone; ++i)
        CreateEffect("FX_DeadBone", RandomDropOffset());
    for (int i = 0; i < deadGold; ++i)
        CreateDropGold(perPiece, RandomDropOffset());
    CreateEffect("FX_DeadBlood", Engine::Vector3(0.0f, 0.8f, 0.0f));
}

Engine::Vector3 Unit::RandomDropOffset() {
    const float x = Engine::Random::Range(-0.3f, 0.3f);
    const float z = Engine::Random::Range(-0.3f, 0.3f);
    return {x, 1.1f, z};
}

void Unit::DieImmediately() {
    _isAlive = false;
    if (Engine::SphereCollider* push = _colPush.Get()) push->SetEnabled(false);
    if (CharacterSkin* skin = _skin.Get()) skin->SetWeaponVisible(false);
    if (BattleManager* manager = BattleManager::Shared()) {
        if (_camp == E_Camp::Ally && !IsPlayer()) manager->UnRegistSummon(this);
        if (_camp == E_Camp::Enemy) manager->UnRegistEnemy(this);
    }
    Release();
}

void Unit::WaitAndRelease(float waitTime) {
    // A timer without length never rings: such a wait releases at once.
    if (waitTime <= 0.0f) {
        Release();
        return;
    }
    _objectReleaseTimer.StartTimer(waitTime);
}

DropItem_Gold* Unit::CreateDropGold(const Engine::BigInt& rewardAmount, const Engine::Vector3& offset) {
    BattleManager* manager = BattleManager::Shared();
    if (manager == nullptr) return nullptr;
    return manager->CreateDropGold(rewardAmount, HipPosition() + offset);
}

DropItem_Weapon* Unit::CreateDropWeapon(std::string_view weaponKey, const Engine::Vector3& offset) {
    BattleManager* manager = BattleManager::Shared();
    if (manager == nullptr) return nullptr;
    return manager->CreateDropWeapon(weaponKey, HipPosition() + offset);
}

Engine::Vector3 Unit::HipPosition() const {
    return _skin ? _skin->T_HipTransform().Position() : GetTransform().Position();
}

void Unit::StartNecromancing() {
    _necroGuage.StartTimer(0.5f);
}

void Unit::StopNecromancing() {
    _necroGuage.Stop();
}

void Unit::Necromance() {
    if (_isNecromanced) {
        Engine::Log::Error("중복 네크로맨싱!! : " + Name());
        return;
    }
    _isNecromanced = true;
    AI_BasicAlly& ally = GetGameObject().AddComponent<AI_BasicAlly>();
    _ai = &ally;
    ally.InitAI(this);
    ResetUnit(GetTransform().Position(), _lookVector);
    if (CharacterSkin* skin = _skin.Get()) skin->Necromance();
    CreateEffect("FX_AllyTeleport", Engine::Vector3(0.0f));
}

}  // namespace Dunvarra::Battle
