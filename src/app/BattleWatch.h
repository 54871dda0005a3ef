#pragma once

#include <cstdint>
#include <string>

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
    std::int64_t kills = 0;   // kills counted by the stage loop over the whole run
    std::int64_t deaths = 0;  // defeats of the player over the whole run
    std::string gold;
    int level = 0;
    int livingEnemies = 0;
    int livingAllies = 0;
    int pooledActive = 0;
    int pooledTotal = 0;
};

/// Follows the battle managers of a run from the frame loop: switches auto battle on in each one
/// once its start-up has run (when asked), counts kills and defeats, and reads the figures.
class BattleWatch {
public:
    explicit BattleWatch(bool autoBattle);
    ~BattleWatch();
    BattleWatch(const BattleWatch&) = delete;
    BattleWatch& operator=(const BattleWatch&) = delete;

    /// The figures now; call before the quit notice, which empties the pools.
    BattleFigures Figures() const;

private:
    void AfterUpdate();

    bool _autoBattle;
    Engine::ListenerId _afterUpdate = 0;
    int _managerId = 0;  // instance id of the manager seen last
    Engine::Ref<Dunvarra::Battle::BattleEnemySummonManager> _summonManager;
    Engine::ListenerId _killListener = 0;
    bool _autoApplied = false;
    int _lastPhase = -1;
    std::int64_t _kills = 0;
    std::int64_t _deaths = 0;
};

}  // namespace App
