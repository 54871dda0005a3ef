#pragma once

#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/ComponentCache.h"

namespace Engine::UI {

/// Whether a component takes part: behaviours must be enabled on an active object; other
/// components always count while their object is active.
bool IsComponentLive(const Component& component);

namespace Detail {
/// The object's cache when it is an interface object, else null.
ComponentCache* CacheOf(const GameObject& object);

inline bool IsLive(const ComponentCache::Entry& entry) {
    return entry.behaviour != nullptr ? entry.behaviour->IsActiveAndEnabled()
                                      : entry.component->GetGameObject().ActiveInHierarchy();
}

/// Objects without a cache (plain transforms): cast each component, snapshot first.
template <typename Interface>
std::vector<std::pair<Component*, Interface*>> CastAll(const GameObject& object) {
    std::vector<std::pair<Component*, Interface*>> found;
    for (const auto& component : object.Components()) {
        if (auto* match = dynamic_cast<Interface*>(component.get()))
            found.emplace_back(component.get(), match);
    }
    return found;
}
}  // namespace Detail

template <typename Interface>
const std::vector<ComponentCache::Entry>& ComponentCache::Get(const GameObject& object) {
    Validate(object);
    const auto slot = static_cast<std::size_t>(Slot<Interface>());
    if (!_filled[slot]) {
        std::vector<Entry>& entries = _slots[slot];
        entries.clear();
        for (const auto& component : object.Components()) {
            if (auto* match = dynamic_cast<Interface*>(component.get()))
                entries.push_back(Entry{component.get(), component->AsBehaviour(), match});
        }
        _filled[slot] = true;
    }
    return _slots[slot];
}

/// Calls `visit` on each component of `object` implementing `Interface`, live or not, in
/// attach order. Visits may add or remove components (indexing keeps that safe).
template <typename Interface, typename Visit>
void ForEachComponent(const GameObject& object, Visit visit) {
    if (ComponentCache* cache = Detail::CacheOf(object)) {
        const std::vector<ComponentCache::Entry>& entries = cache->Get<Interface>(object);
        for (std::size_t i = 0; i < entries.size(); ++i)
            visit(*static_cast<Interface*>(entries[i].match));
        return;
    }
    for (const auto& [component, match] : Detail::CastAll<Interface>(object))
        visit(*match);
}

/// Calls `visit` on each live component of `object` implementing `Interface`, in attach order.
template <typename Interface, typename Visit>
void ForEachLiveComponent(const GameObject& object, Visit visit) {
    if (ComponentCache* cache = Detail::CacheOf(object)) {
        const std::vector<ComponentCache::Entry>& entries = cache->Get<Interface>(object);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const ComponentCache::Entry entry = entries[i];
            if (Detail::IsLive(entry)) visit(*static_cast<Interface*>(entry.match));
        }
        return;
    }
    for (const auto& [component, match] : Detail::CastAll<Interface>(object)) {
        if (IsComponentLive(*component)) visit(*match);
    }
}

/// The live components of `object` implementing `Interface`, in attach order (a snapshot).
template <typename Interface>
std::vector<Interface*> LiveComponents(const GameObject& object) {
    std::vector<Interface*> found;
    ForEachLiveComponent<Interface>(object, [&](Interface& match) { found.push_back(&match); });
    return found;
}

/// True when `object` has at least one live component implementing `Interface`.
template <typename Interface>
bool HasLiveComponent(const GameObject& object) {
    bool found = false;
    ForEachLiveComponent<Interface>(object, [&](Interface&) { found = true; });
    return found;
}

}  // namespace Engine::UI
