/*
 * Decides whether a component takes part, and finds the cache of an object; a null cache sends the
 * query templates to casting each component instead.
 */
#include "engine/ui/ComponentQuery.h"

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

bool IsComponentLive(const Component& component) {
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component))
        return behaviour->IsActiveAndEnabled();
    return component.GetGameObject().ActiveInHierarchy();
}

ComponentCache* Detail::CacheOf(const GameObject& object) {
    auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform());
    return rect == nullptr ? nullptr : &rect->Components();
}

}  // namespace Engine::UI
