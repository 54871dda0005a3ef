/*
 * Gathers the run's battle totals from three sources: the after-update callback, which spots new
 * managers and phase changes, the summon manager's kill event, and the gold event. The callback
 * also sets up the other two, as it hooks the kill event of each new manager and takes the gold
 * that later changes are measured against. The totals carry over from one manager to the next,
 * while the remembered phase and the auto battle switch start afresh. Figures joins the totals
 * with what the save, the manager and the pools hold at the moment of the call.
 */
#include "app/BattleWatch.h"

#include "dunvarra/battle/pool/BattleDmgFontPool.h"
#include "dunvarra/battle/pool/BattleHpBarPool.h"
#include "dunvarra/battle/pool/BulletPool.h"
#include "dunvarra/battle/pool/EffectPool.h"
#include "dunvarra/battle/pool/MonoPool.h"
#include "dunvarra/battle/pool/UnitPool.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/summon/BattleEnemySummonManager.h"
#include "dunvarra/common/UserData.h"
#include "engine/FrameLoop.h"

namespace App {

using Dunvarra::Battle::BattleManager;
using Dunvarra::Battle::E_GamePhase;
using Dunvarra::Common::UserData;

BattleWatch::BattleWatch(bool autoBattle) : _autoBattle(autoBattle) {
    _afterUpdate = Engine::FrameLoop::OnAfterUpdate().AddListener([this] { AfterUpdate(); });
    _goldListener =
        UserData::OnChangedGoldEvent().AddListener([this](const Engine::BigInt& gold) { GoldChanged(gold); });
}

BattleWatch::~BattleWatch() {
    Engine::FrameLoop::OnAfterUpdate().RemoveListener(_afterUpdate);
    UserData::OnChangedGoldEvent().RemoveListener(_goldListener);
    // Null until a manager with a summon manager has been seen; before that there is no kill
    // listener to remove.
    if (_summonManager) _summonManager->OnKillCountChanged().RemoveListener(_killListener);
}

// Runs after every frame's updates, so a manager seen here has run its start-up.
void BattleWatch::AfterUpdate() {
    if (!BattleManager::Exists()) return;
    BattleManager& manager = *BattleManager::Shared();
    if (!manager.HasStarted()) return;
    if (manager.GetGameObject().GetInstanceID() != _managerId) {
        _managerId = manager.GetGameObject().GetInstanceID();
        _autoApplied = false;
        // Forgets the old manager's phase; otherwise a new manager first seen in the phase where
        // the old one ended would not have it counted.
        _lastPhase = -1;
        // The listener id belongs to the old summon manager, so it must be removed before the
        // reference moves on.
        if (_summonManager) _summonManager->OnKillCountChanged().RemoveListener(_killListener);
        _summonManager = manager.SummonManager();
        // The stage loop raises this on every counted kill, before a clearing kill ends the stage.
        if (_summonManager)
            _killListener = _summonManager->OnKillCountChanged().AddListener([this](int) { ++_kills; });
    }
    if (!_goldKnown && UserData::Initialized()) {
        _lastGold = UserData::Currency().Gold();
        _goldKnown = true;
    }
    if (_autoBattle && !_autoApplied) {
        manager.SetIsAuto(true);
        _autoApplied = true;
    }
    const int phase = static_cast<int>(manager.Phase());
    // Counts on entering a phase, not per frame: a defeat that lasts 60 frames adds one death.
    if (_lastPhase != phase) CountPhase(phase);
    _lastPhase = phase;
}

void BattleWatch::CountPhase(int phase) {
    switch (static_cast<E_GamePhase>(phase)) {
        case E_GamePhase::BATTLE_DEFEAT:
            ++_deaths;
            break;
        case E_GamePhase::BATTLE_TIMEOUT:
            ++_timeOuts;
            break;
        case E_GamePhase::BATTLE_WIN:
            // The stage goes up only after the win's pause, so this is still the stage just won.
            if (UserData::Initialized() && UserData::Battle().IsBossStage()) ++_bossesBeaten;
            break;
        default:
            break;
    }
}

void BattleWatch::GoldChanged(const Engine::BigInt& gold) {
    if (!_goldKnown) return;
    // A spend only moves the baseline: gold going 100, 150, 120, 130 earns 50 + 10 = 60.
    if (gold > _lastGold) _goldEarned += gold - _lastGold;
    _lastGold = gold;
}

BattleFigures BattleWatch::Figures() const {
    namespace Battle = Dunvarra::Battle;
    BattleFigures figures;
    // The defaults go back here, with zero counts, whatever the run has gathered so far.
    if (!BattleManager::Exists() || !UserData::Initialized()) return figures;
    const BattleManager& manager = *BattleManager::Shared();
    figures.present = true;
    figures.stage = UserData::Battle().Stage();
    figures.farthestStage = UserData::Battle().Stage_Farthest();
    figures.phase = Battle::GamePhaseName(manager.Phase());
    figures.kills = _kills;
    figures.deaths = _deaths;
    figures.timeOuts = _timeOuts;
    figures.bossesBeaten = _bossesBeaten;
    figures.goldEarned = _goldEarned.ToString();
    figures.gold = UserData::Currency().Gold().ToString();
    figures.level = UserData::Currency().Level();
    figures.weaponsOwned = static_cast<int>(UserData::Weapon().OwnList().size());
    figures.livingEnemies = manager.EnemyCount();
    figures.livingAllies = manager.AllyCount();
    for (const Battle::PoolCounts counts :
         {Battle::UnitPool::Counts(), Battle::BulletPool::Counts(), Battle::EffectPool::Counts(),
          Battle::MonoPool::Counts(), Battle::BattleHpBarPool::Counts(),
          Battle::BattleDmgFontPool::Counts()}) {
        figures.pooledActive += counts.active;
        figures.pooledTotal += counts.total;
    }
    return figures;
}

}  // namespace App
