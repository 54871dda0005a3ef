/*
 * Hands out one slot number per interface type and detects when an object's component list no
 * longer matches the cached one.
 */
#include "engine/ui/ComponentCache.h"

#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/io/Log.h"

namespace Engine::UI {

int ComponentCache::NextSlot() {
    static int next = 0;
    if (static_cast<std::size_t>(next) >= MaxSlots) {
        Log::Error("ComponentCache: more interfaces than slots");
        std::abort();
    }
    return next++;
}

// Compares ids position by position, so a changed order counts too. On a mismatch the slots are
// just marked unfilled; Get refills each one when it is next asked for.
void ComponentCache::Validate(const GameObject& object) {
    const auto& components = object.Components();
    bool same = components.size() == _componentIds.size();
    for (std::size_t i = 0; same && i < components.size(); ++i)
        same = components[i]->GetInstanceID() == _componentIds[i];
    if (same) return;
    _componentIds.clear();
    for (const auto& component : components)
        _componentIds.push_back(component->GetInstanceID());
    _filled.fill(false);
}

}  // namespace Engine::UI
