/*
 * Feeds a stage with enemies from a portal and ends it by kill count. ReStartEnemySummoning zeroes
 * the counters and starts the wave timer; Update advances that timer in battle time, and its alarm
 * runs SummonEnemyWave, which sends the boss, the stage 1 elites or a front-line bunch and starts
 * the timer again until _isStop is set. Kills come back through the battle manager's
 * enemy-unregistered event into IncreaseKillCount, which can bring the next wave forward and
 * reports the clear. Init has to run before all this, as it connects both the alarm and the kill
 * listener.
 */
#include "dunvarra/battle/BattleEnemySummonManager.h"

#include <algorithm>

#include "dunvarra/battle/BattleManager.h"
#include "dunvarra/battle/BattleSummonAlignManager.h"
#include "dunvarra/battle/BattleUIMain.h"
#include "dunvarra/battle/BattleUI_BossHpBar.h"
#include "dunvarra/battle/TimeManager.h"
#include "dunvarra/battle/ai/UnitAIBase.h"  // before Player.h, which needs it whole
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"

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

BattleEnemySummonManager::BattleEnemySummonManager(Engine::Transform* portalAnchor,
                                                   Engine::GameObject* portalLook)
    : _portalAnchor(portalAnchor), _portalLook(portalLook) {}

void BattleEnemySummonManager::Init() {
    // A second pass would add both listeners again, and each kill would then count twice.
    if (_isInitialized) return;
    _isInitialized = true;
    _summonTimer.SetRepeat(true);
    _summonTimer.AddAlarmListener([this] { SummonEnemyWave(); });
    if (BattleManager* manager = BattleManager::Shared())
        _killListener = manager->OnEnemyUnregisted().AddListener([this](Unit* e) { IncreaseKillCount(e); });
    if (!_portalAnchor) Engine::Log::Error("포탈 오브젝트가 연결되어 있지 않습니다!!!");
    SetPortalOpen(false);
}

void BattleEnemySummonManager::OnDestroy() {
    // Zero means that no listener was registered. The listener captures this object, so it must
    // leave the manager's event before the object is gone.
    if (_killListener == 0) return;
    if (BattleManager* manager = BattleManager::Shared())
        manager->OnEnemyUnregisted().RemoveListener(_killListener);
    _killListener = 0;
}

void BattleEnemySummonManager::SetPortalOpen(bool open) {
    if (_portalLook) _portalLook->SetActive(open);
}

int BattleEnemySummonManager::RemainCount() const {
    return LocalDataManager::GetStageHuddle(BattleManager::CurStage()) - _killCount;
}

void BattleEnemySummonManager::ReStartEnemySummoning() {
    _isEnemySummoning = true;
    _curWaveCount = 0;
    _curSummonCount = 0;
    _killCount = 0;
    _isStop = false;
    SetPortalOpen(true);
    const BattleManager* manager = BattleManager::Shared();
    const Player* player = manager != nullptr ? manager->Player() : nullptr;
    const float playerZ = player != nullptr ? player->GetTransform().Position().z : 0.0f;
    // The portal stands on the lane's centre line, 9 units ahead: a player at z = 20 puts it at z
    // = 29. Without a player the distance is counted from z = 0.
    if (_portalAnchor) _portalAnchor->SetPosition({0.0f, 0.0f, playerZ + 9.0f});
    _summonTimer.StartTimer(0.8f);
}

void BattleEnemySummonManager::StopEnemySummoning() {
    if (!_isEnemySummoning) return;
    _isEnemySummoning = false;
    _summonTimer.Stop();
}

void BattleEnemySummonManager::Update() {
    _summonTimer.ElapsedTime(TimeManager::deltaTime());
}

void BattleEnemySummonManager::SummonEnemyWave() {
    // The timer can still ring after the last wave, for instance when IncreaseKillCount restarts
    // it; this test keeps such an alarm from summoning more.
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
    // A wave is a third of the target plus one, but at least 15. A target of 60 gives 21, 21 and
    // then the remaining 18; a target of 30 gives 15 and 15.
    int count = std::max(15, huddle / 3 + 1);
    // The wave that reaches the target is cut to what is left, so the summon total never passes
    // it. _isStop is set before the bunch is created because CreateEnemyBunch_FrontLine reads it
    // to close the portal.
    if (_curSummonCount + count >= huddle) {
        _isStop = true;
        count = huddle - _curSummonCount;
    }
    if (stage == 1) {
        _isStop = true;
        CreateEnemyBunch_Stage1(huddle);
        // Stage 1 books the whole target as summoned in one wave, whatever number the coroutine
        // creates.
        count = huddle;
    } else {
        CreateEnemyBunch_FrontLine(count);
    }
    _curSummonCount += count;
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
    const Engine::Vector3 at = _portalAnchor ? _portalAnchor->Position() : Engine::Vector3(0.0f);
    Unit* unit = manager->CreateEnemy(boss->key, at, true);
    if (unit == nullptr) return;
    if (BattleUIMain* hud = manager->BattleUIMain())
        if (BattleUI_BossHpBar* bar = hud->BossHpBar()) bar->ShowHpBar(unit);
}

void BattleEnemySummonManager::CreateEnemyBunch_FrontLine(int summonCount) {
    const Engine::Vector3 portal = _portalAnchor ? _portalAnchor->Position() : Engine::Vector3(0.0f);
    const float width = BattleManager::CurStage() == 1 ? 1.0f : 5.0f;
    // _curWaveCount is raised only after the bunch is placed, so the first wave centres on the
    // portal, the second 4 units behind it and the third 8. With width 5 the units scatter up to 4
    // units in x and 3 in z around that centre.
    const float zBase = portal.z + static_cast<float>(_curWaveCount) * 4.0f;
    for (int i = 0; i < summonCount; ++i) {
        const float x = portal.x + Engine::Random::Range(-0.8f * width, 0.8f * width);
        const float z = zBase + Engine::Random::Range(-0.6f * width, 0.6f * width);
        const Engine::Vector3 at{x, portal.y, z};
        // The first unit is fixed as Melee, so a wave is never made up of the other types alone.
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

Engine::Routine BattleEnemySummonManager::CO_SummonEnemy_Stage1(BattleEnemySummonManager* self) {
    BattleManager* manager = BattleManager::Shared();
    if (manager != nullptr) {
        const Engine::Vector3 portal =
            self->_portalAnchor ? self->_portalAnchor->Position() : Engine::Vector3(0.0f);
        // Rolled once outside the loop, so both elites face and slide the same way: toward -z,
        // back to the player's side of the portal, with a slight sideways lean.
        const float lookX = Engine::Random::Range(-0.3f, 0.3f);
        const Engine::Vector3 look{lookX, 0.0f, -1.0f};
        const struct {
            const char* id;
            float dz;
            int maxHp;
        } elites[] = {{"E_Tanker_Elite", 2.0f, 150}, {"E_Ranged_Elite", 3.0f, 50}};
        for (const auto& elite : elites) {
            Unit* unit = manager->CreateEnemy(elite.id, {portal.x, portal.y, portal.z + elite.dz}, false);
            if (unit == nullptr) continue;
            // Replaces the record's maximum; the refill comes after it so that it works with the
            // new value.
            unit->Stat().MaxHp = elite.maxHp;
            unit->RefillFullHp();
            unit->SetLookVector(look);
            unit->KnockBack(look, Engine::Random::Range(1.0f, 3.0f), 0.0f, false);
        }
    }
    float waited = 0.0f;
    // Sums battle time instead of using an engine wait, so the portal stays open longer when the
    // battle runs slowly.
    while (waited < 2.0f) {
        co_await Engine::NextFrame();
        waited += TimeManager::deltaTime();
    }
    self->SetPortalOpen(false);
}

E_EnemyType BattleEnemySummonManager::RandomType() {
    // The second roll happens only when the first fails: if RateCheck passes at the given rate,
    // that makes 10% Ranged, 45% Melee and 45% Tanker.
    if (BattleManager::RateCheck(0.1f)) return E_EnemyType::Ranged;
    return BattleManager::RateCheck(0.5f) ? E_EnemyType::Melee : E_EnemyType::Tanker;
}

void BattleEnemySummonManager::SummonUnit(E_EnemyType type, const Engine::Vector3& startPos) {
    if (type == E_EnemyType::None) return;
    if (BattleManager* manager = BattleManager::Shared()) manager->SummonEnemy(EnemyTypeKey(type), startPos);
}

void BattleEnemySummonManager::SummonRandomUnit(const Engine::Vector3& startPos) {
    SummonUnit(RandomType(), startPos);
}

Unit* BattleEnemySummonManager::CreateUnit(E_EnemyType type, const Engine::Vector3& startPos) {
    BattleManager* manager = BattleManager::Shared();
    if (type == E_EnemyType::None || manager == nullptr) return nullptr;
    return manager->CreateEnemy(EnemyTypeKey(type), startPos, false);
}

Unit* BattleEnemySummonManager::CreateRandomUnit(const Engine::Vector3& startPos) {
    return CreateUnit(RandomType(), startPos);
}

void BattleEnemySummonManager::IncreaseKillCount(Unit* e) {
    BattleManager* manager = BattleManager::Shared();
    // The event reports units leaving the registry, so removals outside the battle phase must not
    // count as kills.
    if (manager == nullptr || !manager->IsBattlePhase()) return;
    _killCount += 1;
    _onKillCountChanged.Invoke(_killCount);
    // The field is empty while waves are still due, so the alarm is run now rather than after the
    // rest of the cooldown, and the timer then starts over.
    if (!_isStop && manager->EnemyCount() == 0) {
        _summonTimer.StopAndInvoke();
        _summonTimer.ReStartTimer();
    }
    // The clear depends on kills alone, not on how many were summoned; `e`, the unit whose removal
    // reached the target, is passed on.
    if (_killCount >= LocalDataManager::GetStageHuddle(BattleManager::CurStage())) {
        manager->StageClear(e);
        _isStop = true;
    }
}

}  // namespace Dunvarra::Battle
