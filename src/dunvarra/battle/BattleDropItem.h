#pragma once

#include "engine/Behaviour.h"

namespace Dunvarra::Battle {

class Effect;

enum class E_DropItemType : int { None = 0, Exp = 1, Weapon = 2, Gold = 3 };

/// Something a beaten enemy leaves on the lane. For now a dropped item waits in the battle
/// manager's registry until a phase change sends it to the player, and is credited on arrival
/// at once; the spreading, the homing flight and the pick-up by contact come with the drop work.
class BattleDropItem : public Engine::Behaviour {
public:
    E_DropItemType DropItemType = E_DropItemType::None;

    /// Registers the item with the battle manager.
    virtual void StartDrop();
    virtual void StartEatToPlayer();
    /// Credits the reward, leaves the registry and ends the carrying effect.
    virtual void EatItem();
    bool IsSuckingToEat() const { return _isSuckingToEat; }

protected:
    bool _isSuckingToEat = false;
};

}  // namespace Dunvarra::Battle
