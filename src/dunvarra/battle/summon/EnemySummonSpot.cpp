/*
 * Logs and refuses an empty id; otherwise keeps the id through a wait and then creates that enemy
 * at the spot, unless the spot or spawner is gone or the id was cleared meanwhile.
 */
#include "dunvarra/battle/summon/EnemySummonSpot.h"

#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/BattleSpawner.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"

namespace Dunvarra::Battle {

void EnemySummonSpot::StartSummon(std::string_view id) {
    if (id.empty()) {
        Engine::Log::Error("[EnemySummonSpot] 소환하려는 적의 ID 를 입력하지 않았습니다!!");
        _summonEnemyID.clear();
        return;
    }
    _summonEnemyID = id;
    const Engine::Ref<EnemySummonSpot> self(this);
    BattleManager::WaitAndAction(_summonWaitTime, [self] {
        EnemySummonSpot* spot = self.Get();
        BattleSpawner* spawner = BattleSpawner::Shared();
        if (spot == nullptr || spawner == nullptr || spot->_summonEnemyID.empty()) return;
        const std::string unitId = std::move(spot->_summonEnemyID);
        // A moved-from string is left in an unspecified state, so this clear is what guarantees an
        // empty field.
        spot->_summonEnemyID.clear();
        spawner->CreateEnemy(unitId, spot->GetTransform().Position(), false);
    });
}

}  // namespace Dunvarra::Battle
