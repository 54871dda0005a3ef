/*
 * Drives the enemy side of a stage through timer alarms and kill events. Init wires both;
 * ReStartEnemySummoning zeroes the counters and arms the timer, which Update advances with battle
 * time. The alarm runs SummonEnemyWave, which places a wave and then either arms the timer again
 * or stops it. Kills come back through IncreaseKillCount, which can bring the next wave forward
 * when the field is empty and clears the stage at the target. _isStop means that no further wave
 * is due, while _isEnemySummoning only tells whether the timer run is live.
 */
#include "dunvarra/battle/summon/BattleEnemySummonManager.h"

#include <algorithm>
#include <cmath>

#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_BossHpBar.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/BattleRegistry.h"
#include "dunvarra/battle/stage/BattleSpawner.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/summon/BattleSummonAlignManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/io/Log.h"
#include "kelvaro/statics/WeaponInfo.h"

namespace Dunvarra::Battle {

using Common::LocalDataManager;

const char* EnemyTypeKey(E_EnemyType type) {
    switch (type) {
        case E_EnemyType::Tanker:
            return "E_Tanker";
        case E_EnemyType::Melee:
            return "E_Melee";
        case E_EnemyType::Ranged:
            return "E_Ranged";
        case E_EnemyType::None:
            break;
    }
    return "";
}

BattleEnemySummonManager::BattleEnemySummonManager(const Bindings& bindings)
    : _summonAreaObj(bindings._summonAreaObj),
      _portalAnchor(bindings._portalAnchor),
      _anim_Portal_Red(bindings._anim_Portal_Red) {}

void BattleEnemySummonManager::Init() {
    // A second pass would add the alarm and kill listeners again, and each kill would then count
    // twice.
    if (_isInitialized) return;
    _isInitialized = true;
    _summonTimer.SetRepeat(true);
    _summonTimer.AddAlarmListener([this] { SummonEnemyWave(); });
    if (BattleRegistry* registry = BattleRegistry::Shared())
        _killListener = registry->OnEnemyUnregisted().AddListener([this](Unit* e) { IncreaseKillCount(e); });
    if (_summonAreaObj) {
        const Engine::Transform& area = _summonAreaObj->GetTransform();
        const Engine::Vector3 at = area.Position();
        const Engine::Vector3 scale = area.LocalScale();
        // A local scale of 2 on x and 3 on z gives a rect 20 wide and 30 high.
        _summonAreaRect = {at.x, at.z, scale.x * 10.0f, scale.z * 10.0f};
        _summonAreaObj->SetActive(false);
    }
    if (!_portalAnchor || !_anim_Portal_Red)
        Engine::Log::Error("포탈 오브젝트가 연결되어 있지 않습니다!!!");
    else
        SetPortalVisible(false);
}

// The kill listener captures this manager, so it has to leave the registry before the manager
// goes. An id of 0 means none was registered.
void BattleEnemySummonManager::OnDestroy() {
    if (_killListener == 0) return;
    if (BattleRegistry* registry = BattleRegistry::Shared())
        registry->OnEnemyUnregisted().RemoveListener(_killListener);
    _killListener = 0;
}

void BattleEnemySummonManager::SetPortalVisible(bool visible) {
    if (_anim_Portal_Red) _anim_Portal_Red->GetGameObject().SetActive(visible);
}

void BattleEnemySummonManager::SetPortalOpen(bool open) {
    if (_anim_Portal_Red) _anim_Portal_Red->SetBool(PortalOpenParameter, open);
}

bool BattleEnemySummonManager::IsPortalOpen() const {
    return _anim_Portal_Red ? _anim_Portal_Red->GetBool(PortalOpenParameter) : false;
}

Engine::Vector3 BattleEnemySummonManager::PortalPosition() const {
    return _portalAnchor ? _portalAnchor->Position() : Engine::Vector3(0.0f);
}

// Not clamped: with a target of 30, 12 kills leave 18, and kills beyond the target would give a
// negative number.
int BattleEnemySummonManager::RemainCount() const {
    return LocalDataManager::GetStageHuddle(BattleManager::CurStage()) - _killCount;
}

void BattleEnemySummonManager::ReStartEnemySummoning() {
    _isEnemySummoning = true;
    _curWaveCount = 0;
    _curSummonCount = 0;
    _killCount = 0;
    _isStop = false;
    SetPortalVisible(true);
    if (_anim_Portal_Red) _anim_Portal_Red->Play(PortalStartState, -1, 0.0f);
    SetPortalOpen(true);
    // Only the player's z is used: a player at z 12 puts the portal at x 0, z 21. Without a player
    // the position falls back to the origin and the portal stands at z 9.
    if (_portalAnchor) _portalAnchor->SetPosition({0.0f, 0.0f, PlayerPosition().z + 9.0f});
    _summonTimer.StartTimer(0.8f);
}

// Ends the timer run but leaves _isStop as it is, which is why SummonEnemyWave sets that flag
// itself before calling here.
void BattleEnemySummonManager::StopEnemySummoning() {
    if (!_isEnemySummoning) return;
    _isEnemySummoning = false;
    _summonTimer.Stop();
}

void BattleEnemySummonManager::Update() {
    _summonTimer.ElapsedTime(TimeManager::deltaTime());
}

void BattleEnemySummonManager::SummonEnemyWave() {
    if (_isStop) return;
    const int stage = BattleManager::CurStage();
    if (Common::UserData::Battle().IsBossStage()) {
        CreateBoss();
        _curSummonCount = 1;
        _isStop = true;
        StopEnemySummoning();
        SetPortalOpen(false);
        return;
    }
    const int huddle = LocalDataManager::GetStageHuddle(stage);
    // A wave is a third of the target plus one, but at least 15. A target of 60 gives waves of 21,
    // 21 and a last one cut to 18; a target of 10 gives one wave of 10.
    int count = std::max(15, huddle / 3 + 1);
    // An exact fit also counts as the last wave; otherwise one more alarm would follow with
    // nothing left to send.
    if (_curSummonCount + count >= huddle) {
        // Set before the bunch is placed, because CreateEnemyBunch_FrontLine reads it to close the
        // portal with the last wave.
        _isStop = true;
        count = huddle - _curSummonCount;
    }
    // Stage 1 is a single fixed wave: the whole target is booked as summoned at once and the timer
    // is not armed again.
    if (stage == 1) {
        _isStop = true;
        CreateEnemyBunch_Stage1(huddle);
        count = huddle;
    } else {
        CreateEnemyBunch_FrontLine(count);
    }
    _curSummonCount += count;
    // Raised after the wave is placed, since the front line takes its depth from this count and
    // the first wave should see 0.
    _curWaveCount += 1;
    if (_isStop)
        StopEnemySummoning();
    else
        _summonTimer.StartTimer(_summonCoolTime);
}

void BattleEnemySummonManager::CreateBoss() {
    const auto* boss = LocalDataManager::GetBossUnitInfo(BattleManager::CurStage());
    BattleManager* manager = BattleManager::Shared();
    if (boss == nullptr || manager == nullptr) return;
    Unit* unit = manager->CreateEnemy(boss->key, PortalPosition(), true);
    if (unit == nullptr) return;
    // The limit and the HP bar both need the created unit, so neither starts if the boss record,
    // the manager or the unit is missing.
    manager->StageLoop().BossLimit().Start(unit);
    if (BattleUIMain* hud = manager->BattleUIMain())
        if (BattleUI_BossHpBar* bar = hud->BossHpBar()) bar->ShowHpBar(unit);
}

void BattleEnemySummonManager::CreateEnemyBunch_FrontLine(int summonCount) {
    const Engine::Vector3 portal = PortalPosition();
    const float width = BattleManager::CurStage() == 1 ? 1.0f : 5.0f;
    // Each wave is centred 4 units further along z than the one before: with the portal at z 9,
    // the third wave is centred on z 17. At width 5 the units scatter up to 4 units on x and 3 on
    // z around that centre.
    const float zBase = portal.z + static_cast<float>(_curWaveCount) * 4.0f;
    for (int i = 0; i < summonCount; ++i) {
        const float x = portal.x + Engine::Random::Range(-0.8f * width, 0.8f * width);
        const float z = zBase + Engine::Random::Range(-0.6f * width, 0.6f * width);
        const Engine::Vector3 at{x, portal.y, z};
        // The first unit is fixed as Melee, so a wave never consists of random picks alone.
        if (i == 0)
            SummonUnit(E_EnemyType::Melee, at);
        else
            SummonRandomUnit(at);
    }
    if (_isStop) SetPortalOpen(false);
}

void BattleEnemySummonManager::CreateEnemyBunch_Stage1(int /*summonCount*/) {
    StartCoroutine(CO_SummonEnemy_Stage1(this));
}

void BattleEnemySummonManager::BurstOut(Unit& unit, const Engine::Vector3& look) {
    unit.SetLookVector(look);
    // A knock-back without lift would last push x 0.12 s and look flat; the burst out of the gate
    // is a half-second flight of its own with the knock-back's low apex.
    const float force = Engine::Random::Range(1.0f, 3.0f);
    const Engine::Vector3 flat{look.x, 0.0f, look.z};
    const Engine::Vector3 from = unit.GetTransform().Position();
    // Normalising a zero vector would divide by zero, so a look without a ground part lands the
    // unit where it stands. Otherwise only the direction of the look counts: (0.3, 0, -0.4) with
    // force 2 lands the unit 1.2 along x and -1.6 along z from its start.
    const Engine::Vector3 to = flat == Engine::Vector3(0.0f) ? from : from + glm::normalize(flat) * force;
    unit.Airborne(BurstTime, BurstApex, to, false);
}

Engine::Routine BattleEnemySummonManager::CO_SummonEnemy_Stage1(BattleEnemySummonManager* self) {
    if (BattleSpawner* spawner = BattleSpawner::Shared()) {
        const Engine::Vector3 portal = self->PortalPosition();
        // One shared sideways lean, so the pair leaves the gate together.
        const Engine::Vector3 look{Engine::Random::Range(-0.3f, 0.3f), 0.0f, -1.0f};
        const struct {
            const char* id;
            float dz;
            int maxHp;
        } elites[] = {{"E_Tanker_Elite", 2.0f, 150}, {"E_Ranged_Elite", 3.0f, 50}};
        for (const auto& elite : elites) {
            Unit* unit = spawner->CreateEnemy(elite.id, {portal.x, portal.y, portal.z + elite.dz}, false);
            if (unit == nullptr) continue;
            // The new maximum has to be in place before the refill, which would otherwise fill up
            // to the old one.
            unit->Stat().MaxHp = elite.maxHp;
            unit->RefillFullHp();
            BurstOut(*unit, look);
        }
    }
    // Reached even when no elite could be created, so the portal closes in that case too.
    co_await WaitBattleSeconds(2.0f);
    self->SetPortalOpen(false);
}

void BattleEnemySummonManager::CreateEnemyBunch_NearPortal(int summonCount) {
    StartCoroutine(CO_SummonEnemyFromPortal(this, summonCount));
}

Engine::Routine BattleEnemySummonManager::CO_SummonEnemyFromPortal(BattleEnemySummonManager* self,
                                                                   int summonCount) {
    for (int i = 0; i < summonCount; ++i) {
        if (i > 0) co_await WaitBattleSeconds(0.05f);
        // Read again for each enemy, because the portal may have moved during the wait.
        const Engine::Vector3 portal = self->PortalPosition();
        Unit* unit = i == 0 ? self->CreateUnit(E_EnemyType::Melee, portal) : self->CreateRandomUnit(portal);
        if (unit != nullptr) BurstOut(*unit, {Engine::Random::Range(-1.0f, 1.0f), 0.0f, -1.0f});
    }
    // Closes whatever _isStop says, unlike the front line, group and 360 bunches.
    self->SetPortalOpen(false);
}

void BattleEnemySummonManager::CreateEnemyBunch_Group(int summonCount) {
    // The direction has length 1, so the centre lies exactly 5 units from the player; the units
    // then scatter over a 5 by 5 square around it.
    const Engine::Vector3 centre = PlayerPosition() + RandomGroundDirection() * 5.0f;
    for (int i = 0; i < summonCount; ++i) {
        const float x = Engine::Random::Range(-2.5f, 2.5f);
        const float z = Engine::Random::Range(-2.5f, 2.5f);
        const Engine::Vector3 at = centre + Engine::Vector3(x, 0.0f, z);
        if (i == 0)
            SummonUnit(E_EnemyType::Melee, at);
        else
            SummonRandomUnit(at);
    }
    if (_isStop) SetPortalOpen(false);
}

void BattleEnemySummonManager::CreateEnemyBunch_360(int summonCount) {
    const Engine::Vector3 player = PlayerPosition();
    float radius = 3.0f;
    for (int i = 0; i < summonCount; ++i) {
        // Each radius is drawn around the previous one, not around 3: the first lies between 2 and
        // 4, and after a 3.6 the next lies between 2.6 and 4.6.
        radius = Engine::Random::Range(radius - 1.0f, radius + 1.0f);
        SummonRandomUnit(player + RandomGroundDirection() * radius);
    }
    if (_isStop) SetPortalOpen(false);
}

Engine::Vector3 BattleEnemySummonManager::PlayerPosition() {
    const BattleManager* manager = BattleManager::Shared();
    const Player* player = manager != nullptr ? manager->Player() : nullptr;
    return player != nullptr ? player->GetTransform().Position() : Engine::Vector3(0.0f);
}

Engine::Vector3 BattleEnemySummonManager::RandomGroundDirection() {
    const float radians = Engine::Random::Range(0.0f, 360.0f) * Engine::Deg2Rad;
    // An angle of 0 points along +z and 90 degrees along +x.
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

Engine::Routine BattleEnemySummonManager::WaitBattleSeconds(float seconds) {
    float waited = 0.0f;
    while (waited < seconds) {
        // Suspends before adding, so only frames after the call count. Whole frames are added: at
        // 0.02 s a frame, a wait of 0.05 s ends on the third.
        co_await Engine::NextFrame();
        waited += TimeManager::deltaTime();
    }
}

E_EnemyType BattleEnemySummonManager::RandomType() {
    if (BattleManager::RateCheck(0.1f)) return E_EnemyType::Ranged;
    // Asked only when the Ranged check failed. Read as probabilities, the rates give 10% Ranged
    // and 45% each for Melee and Tanker.
    return BattleManager::RateCheck(0.5f) ? E_EnemyType::Melee : E_EnemyType::Tanker;
}

void BattleEnemySummonManager::SummonUnit(E_EnemyType type, const Engine::Vector3& startPos) {
    if (type == E_EnemyType::None) return;
    if (BattleSpawner* spawner = BattleSpawner::Shared()) spawner->SummonEnemy(EnemyTypeKey(type), startPos);
}

void BattleEnemySummonManager::SummonRandomUnit(const Engine::Vector3& startPos) {
    SummonUnit(RandomType(), startPos);
}

// Unlike SummonUnit, hands the unit back so that the caller can act on it, as the portal burst
// does; null when there is no type or no spawner.
Unit* BattleEnemySummonManager::CreateUnit(E_EnemyType type, const Engine::Vector3& startPos) {
    BattleSpawner* spawner = BattleSpawner::Shared();
    if (type == E_EnemyType::None || spawner == nullptr) return nullptr;
    return spawner->CreateEnemy(EnemyTypeKey(type), startPos, false);
}

Unit* BattleEnemySummonManager::CreateRandomUnit(const Engine::Vector3& startPos) {
    return CreateUnit(RandomType(), startPos);
}

void BattleEnemySummonManager::IncreaseKillCount(Unit* e) {
    BattleManager* manager = BattleManager::Shared();
    // Enemies unregistered outside the battle phase neither count as kills nor drop anything.
    if (manager == nullptr || !manager->IsBattlePhase()) return;
    _killCount += 1;
    _onKillCountChanged.Invoke(_killCount);
    // With the field empty and waves still due, the alarm is fired now instead of letting the
    // player wait out the timer.
    if (!_isStop && manager->EnemyCount() == 0) {
        _summonTimer.StopAndInvoke();
        _summonTimer.ReStartTimer();
    }
    const int stage = BattleManager::CurStage();
    const bool reachedTarget = _killCount >= LocalDataManager::GetStageHuddle(stage);
    if (reachedTarget) {
        manager->StageClear(e);
        _isStop = true;
    }
    // A null unit still counts towards the target above; it only has nowhere to drop a weapon
    // from.
    if (e == nullptr) return;
    // The boss case comes first, so a boss kill that also reaches the target drops three drawn
    // weapons and not the stage-clear one.
    if (e->IsBoss())
        for (int i = 0; i < 3; ++i)
            DropWeapon(*e, DrawnWeaponKey());
    else if (reachedTarget)
        DropWeapon(*e, StageClearWeaponKey(stage));
}

std::string BattleEnemySummonManager::StageClearWeaponKey(int stage) {
    if (stage == 1) return "W_L_DB";
    if (stage == 2) return "W_R_RV";
    return DrawnWeaponKey();
}

std::string BattleEnemySummonManager::DrawnWeaponKey() {
    const Kelvaro::Statics::WeaponInfo* weapon = LocalDataManager::GetGachaResult_Weapon();
    return weapon != nullptr ? weapon->key : std::string();
}

void BattleEnemySummonManager::DropWeapon(Unit& e, const std::string& weaponKey) {
    if (weaponKey.empty()) return;  // the draw logged why it had nothing
    // The random offset keeps a boss's three weapons from sharing one point.
    const float x = Engine::Random::Range(-0.3f, 0.3f);
    const float z = Engine::Random::Range(-0.3f, 0.3f);
    e.CreateDropWeapon(weaponKey, {x, 1.1f, z});
}

}  // namespace Dunvarra::Battle
