#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/ComponentQuery.h"

namespace Engine::UI {

struct PointerEventData;

/// Delivers an event to handler components.
class ExecuteEvents {
public:
    template <typename Handler>
    using Method = void (Handler::*)(PointerEventData&);

    /// Calls `method` on every live handler component of `target`; false when there is none.
    template <typename Handler>
    static bool Execute(GameObject* target, PointerEventData& eventData, Method<Handler> method);

    /// The first object from `start` upwards with a live handler, or null.
    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* start);

    /// Executes on the first object from `start` upwards that handles it; returns that object.
    template <typename Handler>
    static GameObject* ExecuteHierarchy(GameObject* start, PointerEventData& eventData,
                                        Method<Handler> method);
};

template <typename Handler>
bool ExecuteEvents::Execute(GameObject* target, PointerEventData& eventData, Method<Handler> method) {
    if (target == nullptr) return false;
    // Collected first: a handler may add components while the event runs.
    std::vector<std::pair<Ref<Component>, Handler*>> handlers;
    for (const auto& component : target->Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler != nullptr && IsComponentLive(*component))
            handlers.emplace_back(component.get(), handler);
    }
    for (auto& [component, handler] : handlers) {
        if (component) (handler->*method)(eventData);
    }
    return !handlers.empty();
}

template <typename Handler>
GameObject* ExecuteEvents::GetEventHandler(GameObject* start) {
    for (Transform* at = start == nullptr ? nullptr : &start->GetTransform(); at != nullptr;
         at = at->Parent()) {
        if (HasLiveComponent<Handler>(at->GetGameObject())) return &at->GetGameObject();
    }
    return nullptr;
}

template <typename Handler>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* start, PointerEventData& eventData,
                                            Method<Handler> method) {
    GameObject* handler = GetEventHandler<Handler>(start);
    if (handler != nullptr) Execute<Handler>(handler, eventData, method);
    return handler;
}

}  // namespace Engine::UI
