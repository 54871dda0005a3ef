/*
 * Keeps one status slot per registered ally by listening to the battle registry. Init empties the
 * container and subscribes; each registration then instantiates a slot under this transform, and
 * each unregistration destroys it. The map from unit hash to slot ties the two together: it
 * refuses duplicates, finds the slot to remove and answers SlotOf. The destructor ends the
 * subscriptions.
 */
#include "dunvarra/battle/hud/BattleUI_AllyStatusSlotContainer.h"

#include <vector>

#include "dunvarra/battle/hud/BattleUI_AllyStatusSlot.h"
#include "dunvarra/battle/stage/BattleRegistry.h"
#include "dunvarra/battle/unit/Unit.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"

namespace Dunvarra::Battle {

// The listeners capture this, so they must not outlive the container. The registry may already be
// gone at teardown, hence SharedOrNull.
BattleUI_AllyStatusSlotContainer::~BattleUI_AllyStatusSlotContainer() {
    if (BattleRegistry* registry = BattleRegistry::SharedOrNull()) {
        if (_registListener != 0) registry->OnAllyRegisted().RemoveListener(_registListener);
        if (_unregistListener != 0) registry->OnAllyUnregisted().RemoveListener(_unregistListener);
    }
}

void BattleUI_AllyStatusSlotContainer::Init() {
    // What the editor left in the container (sample slots) goes.
    Engine::Transform& self = GetTransform();
    // Children are gathered before any is destroyed, so the index loop never walks a list that
    // Destroy might change.
    std::vector<Engine::GameObject*> children;
    for (int i = 0; i < self.ChildCount(); ++i)
        children.push_back(&self.GetChild(i)->GetGameObject());
    for (Engine::GameObject* child : children)
        Engine::Destroy(child);
    _allyStatusSlots.clear();
    BattleRegistry* registry = BattleRegistry::SharedOrNull();
    // A repeated Init still clears the slots but does not subscribe twice, which would deliver
    // each ally two times. Without a registry the ids stay 0, so a later Init can still subscribe.
    if (registry == nullptr || _registListener != 0) return;
    _registListener = registry->OnAllyRegisted().AddListener([this](Unit* unit) { RegistAllySlot(unit); });
    _unregistListener =
        registry->OnAllyUnregisted().AddListener([this](Unit* unit) { UnregistAllySlot(unit); });
}

// Null comes back for a null or unknown unit, and also when the entry exists but its slot object
// is gone.
BattleUI_AllyStatusSlot* BattleUI_AllyStatusSlotContainer::SlotOf(const Unit* unit) const {
    if (unit == nullptr) return nullptr;
    const auto found = _allyStatusSlots.find(unit->Hash());
    return found != _allyStatusSlots.end() ? found->second.Get() : nullptr;
}

void BattleUI_AllyStatusSlotContainer::RegistAllySlot(Unit* unit) {
    if (unit == nullptr) return;
    const int key = unit->Hash();
    if (_allyStatusSlots.contains(key)) {
        Engine::Log::Error("[BattleUI_AllyStatusSlotContainer] 이미 해당 유닛의 UI 가 등록되어 있습니다!!");
        return;
    }
    Engine::GameObject* object =
        Engine::Templates::Instantiate(BattleUI_AllyStatusSlot::TemplatePath, &GetTransform());
    BattleUI_AllyStatusSlot* slot =
        object != nullptr ? object->GetComponent<BattleUI_AllyStatusSlot>() : nullptr;
    // Covers both a failed instantiation and a template without the slot component; in the second
    // case the useless object is destroyed. Nothing enters the map, so the same unit can be tried
    // again.
    if (slot == nullptr) {
        Engine::Log::Error(std::string("[BattleUI_AllyStatusSlotContainer] no slot template at ") +
                           BattleUI_AllyStatusSlot::TemplatePath);
        if (object != nullptr) Engine::Destroy(object);
        return;
    }
    slot->Init(unit);
    _allyStatusSlots.emplace(key, slot);
}

void BattleUI_AllyStatusSlotContainer::UnregistAllySlot(Unit* unit) {
    // A null unit is treated as not found and ends in the same error log.
    const auto found = unit != nullptr ? _allyStatusSlots.find(unit->Hash()) : _allyStatusSlots.end();
    if (found == _allyStatusSlots.end()) {
        Engine::Log::Error("[BattleUI_AllyStatusSlotContainer] 등록되지 않은 StatusUI 를 지우려 합니다!!");
        return;
    }
    if (BattleUI_AllyStatusSlot* slot = found->second.Get()) {
        // Hidden first, so the slot leaves the screen at once even if destruction takes effect
        // later. The entry is erased below even when the slot object is already gone.
        slot->GetGameObject().SetActive(false);
        Engine::Destroy(&slot->GetGameObject());
    }
    _allyStatusSlots.erase(found);
}

}  // namespace Dunvarra::Battle
