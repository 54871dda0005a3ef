#include "dunvarra/battle/drops/DropItem_Gold.h"

#include "dunvarra/battle/stage/BattleStageLoop.h"
#include "dunvarra/common/UserData.h"
#include "engine/GameObject.h"
#include "engine/io/Log.h"

namespace Dunvarra::Battle {

void DropItem_Gold::StartDrop() {
    Engine::Log::Error("[DropItem_Gold] StartDrop() 대신 StartDrop(BigInteger rewardAmount) 를 사용하세요! ");
}

void DropItem_Gold::StartDrop(const Engine::BigInt& rewardAmount) {
    BattleDropItem::StartDrop();
    _isEatWhenCollised = true;
    DropItemType = E_DropItemType::Gold;
    RewardAmount = rewardAmount;
}

void DropItem_Gold::EatItem() {
    // Taken before anything else, so an eat that comes twice (a touch during the flight, the
    // switch-off that ends this one) credits once.
    const Engine::BigInt amount = RewardAmount;
    RewardAmount = 0;
    BattleDropItem::EatItem();
    if (amount != 0) Common::UserData::AddGold(amount, false);
}

void DropItem_Gold::OnDisable() {
    // A coin on its way is eaten by the base, which credits it through EatItem.
    const bool lying = !_isSuckingToEat && !GetGameObject().IsDestroyPending();
    BattleDropItem::OnDisable();
    if (!lying || RewardAmount == 0) return;
    const Engine::BigInt amount = RewardAmount;
    RewardAmount = 0;
    Common::UserData::AddGold(amount, false);
}

// Gold left on the field goes to the player by itself once the fight of the stage is over.
void DropItem_Gold::Update() {
    const BattleStageLoop* stageLoop = _isSuckingToEat ? nullptr : BattleStageLoop::SharedOrNull();
    if (stageLoop == nullptr) return;
    const E_GamePhase phase = stageLoop->Phase();
    if (phase == E_GamePhase::BATTLE_STAGE_SKIPPING || phase == E_GamePhase::BATTLE_WAITING_NEXT_WAVE)
        StartEatToPlayer();
}

}  // namespace Dunvarra::Battle
