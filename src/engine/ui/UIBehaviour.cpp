/*
 * Finds the RectTransform by a component lookup on each call; nothing is cached.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

RectTransform* UIBehaviour::GetRectTransform() const {
    return GetGameObject().GetComponent<RectTransform>();
}

}  // namespace Engine::UI
