#pragma once

#include <map>

#include "dunvarra/common/BehaviourBase.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Dunvarra::Battle {

class Unit;
class BattleUI_AllyStatusSlot;

/// The status slots of the summoned allies, one per ally registered with the battle manager, in
/// registration order (the container's layout places them).
class BattleUI_AllyStatusSlotContainer : public Common::BehaviourBase {
public:
    ~BattleUI_AllyStatusSlotContainer() override;

    /// Clears the container and follows the battle manager's ally registrations from now on.
    void Init();
    /// A slot for `unit` from the slot template; a second one for the same unit is refused.
    void RegistAllySlot(Unit* unit);
    void UnregistAllySlot(Unit* unit);

    int SlotCount() const { return static_cast<int>(_allyStatusSlots.size()); }
    /// The unit's slot, or null.
    BattleUI_AllyStatusSlot* SlotOf(const Unit* unit) const;

private:
    // Keyed by the ally's instance id, so the order is the allies' creation order.
    std::map<int, Engine::Ref<BattleUI_AllyStatusSlot>> _allyStatusSlots;
    Engine::ListenerId _registListener = 0;
    Engine::ListenerId _unregistListener = 0;
};

}  // namespace Dunvarra::Battle
