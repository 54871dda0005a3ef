/*
 * Turns ids into live battle objects: the creation calls take an object from a pool, check that it
 * carries the expected component or class, and then fill it in and start or register it. Enemies
 * and summons come in two steps, since SummonEnemy and SummonSummon only open a spot effect while
 * CreateEnemy and CreateSummon make the unit. Enemy stats are cached by stage number and copied
 * into each enemy. A request to refresh the summons only restarts a timer that Update advances, so
 * InitRefreshTimer has to run before such a request can do anything.
 */
#include "dunvarra/battle/stage/BattleSpawner.h"

#include <fmt/format.h>

#include "dunvarra/Config.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/combat/Bullet.h"
#include "dunvarra/battle/combat/Effect.h"
#include "dunvarra/battle/drops/DropItem_Gold.h"
#include "dunvarra/battle/drops/DropItem_Weapon.h"
#include "dunvarra/battle/pool/BulletPool.h"
#include "dunvarra/battle/pool/EffectPool.h"
#include "dunvarra/battle/pool/UnitPool.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/BattleRegistry.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/summon/AllySummonSpot.h"
#include "dunvarra/battle/summon/BattleSummonAlignManager.h"
#include "dunvarra/battle/summon/EnemySummonSpot.h"
#include "dunvarra/battle/unit/Enemy.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/unit/Summon.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "engine/CameraShake.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"
#include "kelvaro/statics/RemoteConfig.h"

namespace Dunvarra::Battle {

using Common::LocalDataManager;
using Kelvaro::Statics::RemoteConfig;

namespace {
// Default facing, along +z, the axis on which the stage loop measures how far the player has
// walked.
constexpr Engine::Vector3 Forward{0.0f, 0.0f, 1.0f};
}  // namespace

BattleSpawner::BattleSpawner(BattleManager& scene, bool log) : _scene(scene), LOG(log) {}

BattleSpawner* BattleSpawner::Shared() {
    return BattleManager::SharedPart(&BattleManager::Spawner);
}

BattleSpawner* BattleSpawner::SharedOrNull() {
    return BattleManager::SharedPart(&BattleManager::Spawner, false);
}

// The alarm captures this spawner. The timer is a member and the spawner cannot be copied, so the
// captured pointer is valid for as long as the timer can ring.
void BattleSpawner::InitRefreshTimer() {
    _refreshSummonsInBattleTimer.SetRepeat(false);
    _refreshSummonsInBattleTimer.AddAlarmListener([this] { RefreshSummonsInBattle_Proc(); });
    _refreshSummonsInBattleTimer.SetAlarmTime(0.5f);
}

void BattleSpawner::Update() {
    _refreshSummonsInBattleTimer.ElapsedTime(TimeManager::deltaTime());
}

Bullet* BattleSpawner::CreateBullet(std::string_view bulletID, Unit* hostUnit,
                                    const Engine::Vector3& lookVectorOverride,
                                    const Engine::Vector3& forcePosition) {
    return BulletPool::CreateBullet(bulletID, hostUnit, lookVectorOverride, forcePosition);
}

Effect* BattleSpawner::CreateEffect(std::string_view effectID, const Engine::Vector3& startPos,
                                    const Engine::Vector3& lookVector) {
    return EffectPool::CreateEffect(effectID, startPos, lookVector);
}

void BattleSpawner::SummonEnemy(std::string_view unitId, const Engine::Vector3& startPos) {
    Effect* effect = CreateEffect("FX_EnemySummonSpot", startPos, Forward);
    if (effect == nullptr) return;
    auto* spot = effect->GetGameObject().GetComponent<EnemySummonSpot>();
    if (spot == nullptr) {
        Engine::Log::Error("EnemySummonSpot 컴포넌트를 찾을 수 없습니다!!");
        return;
    }
    // There is no unit to hand back yet, so the caller gets no pointer.
    spot->StartSummon(unitId);
}

void BattleSpawner::SummonSummon(std::string_view summonId, const Engine::Vector3& startPos,
                                 const Engine::Vector3& lookVec) {
    Effect* effect = CreateEffect("FX_AllySummonSpot", startPos, Forward);
    if (effect == nullptr) return;
    auto* spot = effect->GetGameObject().GetComponent<AllySummonSpot>();
    if (spot == nullptr) {
        Engine::Log::Error("AllySummonSpot 컴포넌트를 찾을 수 없습니다!!");
        return;
    }
    spot->StartSummon(summonId, lookVec);
}

// Caches the enemy stats so that CreateEnemy does not go to the tables for each enemy. The stage
// number is kept beside them as the cache key, so a stage lowered by a defeat refreshes the stats
// just as an advance does.
void BattleSpawner::PreCalcUnitStat_OfStage(int stage) {
    _calcedStage = stage;
    _calcedUnitStat = LocalDataManager::GetEnemyStatOfStage(stage);
    // Only log output follows, so switching LOG off changes no stats.
    if (!LOG) return;
    const UnitStat& stat = _calcedUnitStat;
    Engine::Log::Message(fmt::format("<color=#{0}><Stage {1}></color>", Config::Color_Rare, stage));
    Engine::Log::Message(
        fmt::format("<color=#{0}>Enemy.Attack</color>   ={1}", Config::Color_Magic, stat.Attack.ToString()));
    Engine::Log::Message(
        fmt::format("<color=#{0}>Enemy.MaxHp</color>    ={1}", Config::Color_Magic, stat.MaxHp.ToString()));
    Engine::Log::Message(fmt::format("<color=#{0}>Enemy.DropGold</color> ={1}", Config::Color_Magic,
                                     stat.DropGold.ToString()));
    Engine::Log::Message(
        fmt::format("<color=#{0}>Enemy.DropExp</color>  ={1}", Config::Color_Magic, stat.DropExp.ToString()));
    Engine::Log::Message("----------------------------------------");
}

namespace {
// A world unit at the eye for most of a second: the boss is felt arriving, not seen shaking.
constexpr float BossArrivalShake = 0.3f;
constexpr float BossArrivalShakeSeconds = 0.8f;
}  // namespace

// The order of the steps matters: stage stats first, then the unit record's own values, then the
// boss multiplier, then full health. Registration is last, so listeners to the registry's event
// meet a finished unit.
Unit* BattleSpawner::CreateEnemy(std::string_view unitID, const Engine::Vector3& startPos, bool isBoss) {
    Unit* unit = UnitPool::CreateUnit(unitID, startPos, Forward);
    if (unit == nullptr) return nullptr;
    // The pool returns a plain Unit whatever the prefab carries, so the class is checked before
    // the unit can enter the enemy registry.
    if (dynamic_cast<Enemy*>(unit) == nullptr) {
        Engine::Log::Error("적 프리펩에 Enemy 스크립트가 붙어있지 않습니다!! : " +
                           unit->GetGameObject().Name());
        // Back to its pool, so it neither stands on the field unregistered nor stays counted as out.
        unit->Release();
        return nullptr;
    }
    // _calcedStage starts at -1, so the first enemy fills the cache; later ones reuse it until the
    // stage number changes.
    if (_calcedStage != BattleManager::CurStage()) PreCalcUnitStat_OfStage(BattleManager::CurStage());
    UnitStat& stat = unit->Stat();
    // Overwrites the whole block, so a pooled unit keeps nothing from its last use, such as a
    // boss's multiplied health. The changes below touch this unit's copy and not the cache.
    stat = _calcedUnitStat;
    // Speeds and ranges belong to the kind of unit, not to the stage. Without a record, the values
    // from the stage block stand.
    if (const auto* info = unit->Info()) {
        stat.AtkSpd = info->AtkSpd;
        stat.AtkRange = info->AtkRange;
        stat.BattleRange = info->BattleRange;
        stat.MoveSpeed = info->MoveSpeed;
    }
    if (isBoss) {
        int multiplier = RemoteConfig::GetInt(RemoteConfig::Stage_BossHPMultiplyThenNormalEnemy);
        // A missing or broken setting would make a boss with no health; it counts as 1.
        if (multiplier < 1) {
            Engine::Log::Error("Stage_BossHPMultiplyThenNormalEnemy 값이 올바르지 않아 1 로 사용합니다 : " +
                               std::to_string(multiplier));
            multiplier = 1;
        }
        // One setting scales both health and attack. With a multiplier of 5, stage values of 200
        // health and 30 attack become 1000 and 150, while the next normal enemy still gets 200 and
        // 30.
        stat.MaxHp *= multiplier;
        stat.Attack *= multiplier;
        unit->SetIsBoss(true);
        // The boss's arrival shakes the picture (only the picture: see CameraShake).
        Engine::CameraShake::Shake(BossArrivalShake, BossArrivalShakeSeconds);
    }
    // Comes after the last change to MaxHp, or a boss would enter with a normal enemy's health.
    unit->RefillFullHp();
    _scene.Registry().RegistEnemy(unit);
    return unit;
}

// The summon id is not a unit id: it finds the summon's record, and the record's UnitId is what
// the pool is asked for.
Unit* BattleSpawner::CreateSummon(std::string_view summonId, const Engine::Vector3& startPos,
                                  const Engine::Vector3& lookVec) {
    const auto* info = LocalDataManager::GetSummonInfo(summonId);
    if (info == nullptr) return nullptr;  // the lookup logged the id
    Unit* unit = UnitPool::CreateUnit(info->UnitId, startPos, lookVec);
    if (unit == nullptr) return nullptr;
    auto* summon = dynamic_cast<Summon*>(unit);
    if (summon == nullptr) {
        Engine::Log::Error("소환수 프리펩에 Summon 스크립트가 붙어있지 않습니다!! : " +
                           unit->GetGameObject().Name());
        unit->Release();
        return nullptr;
    }
    // Ties the unit to its record; RefreshSummonsInBattle_Proc reads the record back to match
    // living summons with equipped slots.
    summon->InitSummonInfo(info);
    UnitStat& stat = summon->Stat();
    // The card's DPS grown by its level, as the summon page shows it.
    stat.Attack = Common::UserData::GetSummonAttack(summonId);
    // Health is derived from the attack set just above, so the two lines cannot be swapped: an
    // attack of 50 gives about 500 health.
    stat.MaxHp = TorvinExtension::EstimateMultiply(stat.Attack, 10.0f);
    summon->RefillFullHp();
    _scene.Registry().RegistSummon(summon);
    return summon;
}

// Each request starts the count again, so a burst of equipment changes ends in one pass: requests
// at 0.0 s and 0.3 s lead to a single refresh at 0.8 s.
void BattleSpawner::RefreshSummonsInBattle() {
    _refreshSummonsInBattleTimer.ReStartTimer();
}

// Compares the field with the equipped list and changes only the differences. With A and B alive
// and B and C equipped, A dies, B stays as it is and C is summoned.
void BattleSpawner::RefreshSummonsInBattle_Proc() {
    auto equipped = Common::UserData::GetSummonEquipList();
    // Allies() returns a new list, so an ally leaving the registry as it dies does not disturb
    // this loop.
    for (Unit* ally : _scene.Registry().Allies()) {
        // An ally that is no Summon, or one without a record, leaves info null, matches no slot
        // and dies below.
        const auto* summon = dynamic_cast<Summon*>(ally);
        const auto* info = summon != nullptr ? summon->Info_Summon() : nullptr;
        bool kept = false;
        for (auto& slot : equipped) {
            if (slot && info != nullptr && slot->Id == info->key) {
                // Emptying the slot claims it: a second ally with the same id finds no match
                // unless that id is equipped twice, and the summoning loop below skips it.
                slot.reset();
                kept = true;
                break;
            }
        }
        if (!kept) ally->DieImmediately();
    }
    const Battle::Player* player = _scene.Player();
    const Engine::Vector3 look = player != nullptr ? player->LookVector() : Forward;
    for (const auto& slot : equipped)
        if (slot) SummonSummon(slot->Id, GetSummonAlignPos(slot->Id), look);
}

// Falls back in steps: without an align manager the player's own position is used, and without a
// player the origin. The same isRange goes to both the index lookup and the align manager, so the
// index fits the group it is used in.
Engine::Vector3 BattleSpawner::GetSummonAlignPos(std::string_view summonId, bool isRange) {
    const Battle::Player* player = _scene.Player();
    BattleSummonAlignManager* align = player != nullptr ? player->SummonAlignManager() : nullptr;
    if (align == nullptr)
        return player != nullptr ? player->GetTransform().Position() : Engine::Vector3(0.0f);
    return align->GetSummonAlignPos(
        isRange, Common::UserData::GetEquippedSummonIndex_WithRangeCondition(summonId, isRange));
}

// For a unit already on the field, the range flag comes from the unit itself. Without a summon
// record there is no id to find a place by, so the player's position is the answer.
Engine::Vector3 BattleSpawner::GetSummonAlignPos(Summon* summonUnit) {
    const auto* info = summonUnit != nullptr ? summonUnit->Info_Summon() : nullptr;
    const Battle::Player* player = _scene.Player();
    if (info == nullptr) return player != nullptr ? player->GetTransform().Position() : Engine::Vector3(0.0f);
    const bool isRange = summonUnit->Info() != nullptr && summonUnit->Info()->IsRange;
    return GetSummonAlignPos(info->key, isRange);
}

// For a summon that has not been created yet, the range flag is read from the tables through the
// record's UnitId. An unknown id or unit counts as not ranged.
Engine::Vector3 BattleSpawner::GetSummonAlignPos(std::string_view summonId) {
    const auto* info = LocalDataManager::GetSummonInfo(summonId);
    const auto* unit = info != nullptr ? LocalDataManager::GetUnitInfo(info->UnitId) : nullptr;
    return GetSummonAlignPos(summonId, unit != nullptr && unit->IsRange);
}

// A drop is an effect whose object also carries the drop component, so it comes from the effect
// pool; null means that no drop was started.
DropItem_Weapon* BattleSpawner::CreateDropWeapon(std::string_view weaponKey,
                                                 const Engine::Vector3& startPos) {
    Effect* effect = CreateEffect("DropItem_Weapon", startPos, Forward);
    if (effect == nullptr) return nullptr;
    auto* item = effect->GetGameObject().GetComponent<DropItem_Weapon>();
    if (item == nullptr) {
        Engine::Log::Error("[CreateDropWeapon] DropWeapon에서 DropWeaponItem 컴포넌트를 찾을 수 없습니다!");
        return nullptr;
    }
    item->StartDrop(weaponKey);
    return item;
}

DropItem_Gold* BattleSpawner::CreateDropGold(const Engine::BigInt& rewardAmount,
                                             const Engine::Vector3& startPos) {
    Effect* effect = CreateEffect("FX_DeadGold", startPos, Forward);
    if (effect == nullptr) return nullptr;
    auto* item = effect->GetGameObject().GetComponent<DropItem_Gold>();
    if (item == nullptr) {
        Engine::Log::Error("[CreateDropGold] DropObject에서 DropItem_Gold 컴포넌트를 찾을 수 없습니다!");
        return nullptr;
    }
    // The amount is handed over only here, so a null result tells the caller that no drop received
    // it.
    item->StartDrop(rewardAmount);
    return item;
}

// Through each object's own death, so its pool takes it back rather than counting it as out.
void BattleSpawner::ReleaseAllBullets() {
    // Searches the layer's children, so only bullets placed under that layer are reached. The
    // IsAlive check keeps Die from running again on a bullet that is already dead but still hangs
    // there.
    Engine::Transform* layer = _scene.T_BulletLayer();
    if (layer == nullptr) return;
    for (Bullet* bullet : layer->GetGameObject().GetComponentsInChildren<Bullet>())
        if (bullet->IsAlive()) bullet->Die();
}

// Summon spots and drop items are made through CreateEffect too, so those under the effect layer
// end here with the purely visual effects.
void BattleSpawner::ReleaseAllEffects() {
    Engine::Transform* layer = _scene.T_EffectLayer();
    if (layer == nullptr) return;
    for (Effect* effect : layer->GetGameObject().GetComponentsInChildren<Effect>())
        if (effect->IsAlive()) effect->Die();
}

}  // namespace Dunvarra::Battle
