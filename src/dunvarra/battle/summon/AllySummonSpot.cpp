/*
 * Holds a summon's id for a short wait, then has the spawner create it at the position the spot
 * has by then; an id cleared in between, as OnDisable does, cancels the summon.
 */
#include "dunvarra/battle/summon/AllySummonSpot.h"

#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/BattleSpawner.h"
#include "engine/Transform.h"

namespace Dunvarra::Battle {

void AllySummonSpot::StartSummon(std::string_view id, const Engine::Vector3& lookVec) {
    _summonID = id;
    if (id.empty()) return;
    const Engine::Ref<AllySummonSpot> self(this);
    BattleManager::WaitAndAction(_summonWaitTime, [self, lookVec] {
        AllySummonSpot* spot = self.Get();
        BattleSpawner* spawner = BattleSpawner::Shared();
        if (spot == nullptr || spawner == nullptr || spot->_summonID.empty()) return;
        // Taking the id empties the field, so another wait still pending finds nothing to create.
        const std::string summonId = std::move(spot->_summonID);
        spot->_summonID.clear();
        spawner->CreateSummon(summonId, spot->GetTransform().Position(), lookVec);
    });
}

}  // namespace Dunvarra::Battle
