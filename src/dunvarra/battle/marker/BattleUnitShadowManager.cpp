/*
 * Keeps a linked shadow object at a fixed height and switches or scales it on request. Every
 * operation on the object fetches it through CheckedShadow, which logs a missing link and yields
 * null, so the call then changes nothing. Start places the shadow relative to its parent, while
 * the later placements work in world space.
 */
#include "dunvarra/battle/marker/BattleUnitShadowManager.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"

namespace Dunvarra::Battle {

void BattleUnitShadowManager::SetShadow(Engine::GameObject* shadow) {
    _shadow = shadow;
}

Engine::GameObject* BattleUnitShadowManager::Shadow() const {
    return _shadow.Get();
}

Engine::GameObject* BattleUnitShadowManager::CheckedShadow() const {
    Engine::GameObject* shadow = _shadow.Get();
    if (shadow == nullptr) Engine::Log::Error("BattleShadowManager : 그림자 오브젝트 연결이 안되있습니다!!");
    return shadow;
}

float BattleUnitShadowManager::ShadowSize() const {
    Engine::GameObject* shadow = CheckedShadow();
    return shadow != nullptr ? shadow->GetTransform().LocalScale().x : -1.0f;
}

void BattleUnitShadowManager::SetShadowSize(float size) {
    if (Engine::GameObject* shadow = CheckedShadow())
        shadow->GetTransform().SetLocalScale(Engine::Vector3{size, 1.0f, size});
}

void BattleUnitShadowManager::Start() {
    SetShadowSize(1.0f);
    // The x and z of 0 centre the shadow on its parent, and the height counts from the parent's
    // origin until a world placement replaces it.
    if (Engine::GameObject* shadow = CheckedShadow())
        shadow->GetTransform().SetLocalPosition(Engine::Vector3{0.0f, GroundHeight, 0.0f});
}

void BattleUnitShadowManager::UpdateShadowY() {
    Engine::GameObject* shadow = CheckedShadow();
    if (shadow == nullptr) return;
    Engine::Transform& transform = shadow->GetTransform();
    // Only the world height is replaced: a shadow carried up to (4, 3.05, -2) goes back to (4,
    // 0.05, -2). The ground is taken to lie at world height 0.
    Engine::Vector3 position = transform.Position();
    position.y = GroundHeight;
    transform.SetPosition(position);
}

void BattleUnitShadowManager::ForceUpdateShadowPos(const Engine::Vector3& worldPos) {
    Engine::GameObject* shadow = CheckedShadow();
    if (shadow == nullptr) return;
    shadow->GetTransform().SetPosition(Engine::Vector3{worldPos.x, GroundHeight, worldPos.z});
}

void BattleUnitShadowManager::ShowShadow() {
    if (Engine::GameObject* shadow = CheckedShadow()) shadow->SetActive(true);
}

void BattleUnitShadowManager::HideShadow() {
    if (Engine::GameObject* shadow = CheckedShadow()) shadow->SetActive(false);
}

}  // namespace Dunvarra::Battle
