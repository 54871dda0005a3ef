/*
 * Creates interface objects whose place in the parent is already set, so a caller only has to add
 * components. Both builders hang the new object under the parent's transform, then set its anchors
 * and its size against them.
 */
#include "content/RectBuilders.h"

#include "engine/ui/RectTransform.h"

namespace Content {

using Engine::UI::RectTransform;

Engine::GameObject& StretchedRect(std::string name, Engine::GameObject& parent) {
    Engine::GameObject& object = RectTransform::CreateObject(std::move(name), &parent.GetTransform());
    RectTransform& rect = *object.GetComponent<RectTransform>();
    rect.SetAnchors(Engine::Vector2(0.0f), Engine::Vector2(1.0f));
    // With the anchors on opposite corners the size delta is added to the parent's size, so zero
    // matches it.
    rect.SetSizeDelta(Engine::Vector2(0.0f));
    return object;
}

Engine::GameObject& CentredRect(std::string name, Engine::GameObject& parent, Engine::Vector2 offset,
                                Engine::Vector2 size) {
    Engine::GameObject& object = RectTransform::CreateObject(std::move(name), &parent.GetTransform());
    RectTransform& rect = *object.GetComponent<RectTransform>();
    const Engine::Vector2 centre{0.5f, 0.5f};
    // Both anchors share one point, so the size delta is the plain size.
    rect.SetAnchors(centre, centre);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return object;
}

}  // namespace Content
