/*
 * Keeps a dropped item in the battle manager's registry from StartDrop until it is eaten; EatItem
 * unregisters it first and only then ends the Effect on the same game object.
 */
#include "dunvarra/battle/BattleDropItem.h"

#include "dunvarra/battle/BattleManager.h"
#include "dunvarra/battle/combat/Effect.h"
#include "engine/GameObject.h"

namespace Dunvarra::Battle {

void BattleDropItem::StartDrop() {
    _isSuckingToEat = false;
    if (BattleManager* manager = BattleManager::Shared()) manager->RegistDropItem(this);
}

void BattleDropItem::StartEatToPlayer() {
    _isSuckingToEat = true;
    EatItem();
}

void BattleDropItem::EatItem() {
    if (BattleManager* manager = BattleManager::Shared()) manager->UnregistDropItem(this);
    if (Effect* host = GetGameObject().GetComponent<Effect>()) host->Die();
}

}  // namespace Dunvarra::Battle
