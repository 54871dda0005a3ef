#include "dunvarra/battle/summon/AllySummonSpot.h"

#include "dunvarra/battle/stage/BattleManager.h"
#include "engine/Transform.h"

namespace Dunvarra::Battle {

void AllySummonSpot::StartSummon(std::string_view id, const Engine::Vector3& lookVec) {
    _summonID = id;
    if (id.empty()) return;
    const Engine::Ref<AllySummonSpot> self(this);
    BattleManager::WaitAndAction(_summonWaitTime, [self, lookVec] {
        AllySummonSpot* spot = self.Get();
        BattleManager* manager = BattleManager::Shared();
        if (spot == nullptr || manager == nullptr || spot->_summonID.empty()) return;
        const std::string summonId = std::move(spot->_summonID);
        spot->_summonID.clear();
        manager->CreateSummon(summonId, spot->GetTransform().Position(), lookVec);
    });
}

}  // namespace Dunvarra::Battle
