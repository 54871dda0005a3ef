#pragma once

#include <cstdint>
#include <string>

#include "engine/BigInt.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Dunvarra::Battle {
class BattleEnemySummonManager;
}

namespace App {

/// The battle's figures at the end of a run.
struct BattleFigures {
    bool present = false;  // a game scene with its battle manager was running
    int stage = 0;
    int farthestStage = 0;
    std::string phase;
    std::int64_t kills = 0;         // kills counted by the stage loop over the whole run
    std::int64_t deaths = 0;        // defeats of the player over the whole run
    std::int64_t timeOuts = 0;      // boss fights lost to the time limit over the whole run
    std::int64_t bossesBeaten = 0;  // boss stages won over the whole run
    std::string goldEarned;         // all gold credited during the run
    std::string gold;
    int level = 0;
    int weaponsOwned = 0;  // distinct weapon cards in the save
    int livingEnemies = 0;
    int livingAllies = 0;
    int pooledActive = 0;
    int pooledTotal = 0;
};

/// Follows the battle managers of a run from the frame loop: switches auto battle on in each one
/// once its start-up has run (when asked), counts kills, defeats, time-outs, boss wins and the gold
/// earned, and reads the figures.
class BattleWatch {
public:
    explicit BattleWatch(bool autoBattle);
    ~BattleWatch();
    BattleWatch(const BattleWatch&) = delete;
    BattleWatch& operator=(const BattleWatch&) = delete;

    /// The figures now; call before the quit notice, which empties the pools.
    BattleFigures Figures() const;
    std::int64_t Deaths() const { return _deaths; }
    std::int64_t TimeOuts() const { return _timeOuts; }
    std::int64_t Kills() const { return _kills; }
    const Engine::BigInt& GoldEarned() const { return _goldEarned; }

private:
    void AfterUpdate();
    void CountPhase(int phase);
    void GoldChanged(const Engine::BigInt& gold);

    bool _autoBattle;
    Engine::ListenerId _afterUpdate = 0;
    int _managerId = 0;  // instance id of the manager seen last
    Engine::Ref<Dunvarra::Battle::BattleEnemySummonManager> _summonManager;
    Engine::ListenerId _killListener = 0;
    Engine::ListenerId _goldListener = 0;
    bool _autoApplied = false;
    int _lastPhase = -1;
    std::int64_t _kills = 0;
    std::int64_t _deaths = 0;
    std::int64_t _timeOuts = 0;
    std::int64_t _bossesBeaten = 0;
    // Gold only ever rises by a credit, so the rises are what the run earned; the first figure
    // seen is the save's, not a credit.
    bool _goldKnown = false;
    Engine::BigInt _lastGold;
    Engine::BigInt _goldEarned;
};

}  // namespace App
