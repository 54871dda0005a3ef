/*
 * Drives a ring that marks a unit's attack range through two linked objects: the anchor takes
 * position and scale, the ring takes visibility and colour. Both links have to be set before Init,
 * which places, hides and sizes the ring. The FX setters store the requested value even when their
 * link is missing, so the getters report the last request and not what is on screen.
 */
#include "dunvarra/battle/marker/BattleUnitAtkRangeManager.h"

#include "dunvarra/battle/unit/Unit.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/ShapeRenderer.h"
#include "engine/Transform.h"
#include "engine/io/Log.h"
#include "kelvaro/statics/UnitInfo.h"

namespace Dunvarra::Battle {

void BattleUnitAtkRangeManager::SetAtkRangeFxAnchor(Engine::Transform* anchor) {
    _atkRangeFxAnchor = anchor;
}

void BattleUnitAtkRangeManager::SetAtkRangeFx(Engine::ShapeRenderer* ring) {
    _atkRangeFx = ring;
}

bool BattleUnitAtkRangeManager::CheckRing() const {
    if (_atkRangeFx && _atkRangeFxAnchor) return true;
    Engine::Log::Error("BattleUnitAtkRangeManager : 사거리 이펙트 오브젝트 연결이 안되있습니다!!");
    return false;
}

void BattleUnitAtkRangeManager::Init(Unit* hostUnit) {
    if (hostUnit == nullptr) {
        Engine::Log::Error("BattleUnitAtkRangeManager : hostUnit 이 null 입니다!!");
        return;
    }
    _hostUnit = hostUnit;
    // The host is already stored here, so a missing link leaves position, visibility and size as
    // they were.
    if (!CheckRing()) return;
    _atkRangeFxAnchor->SetLocalPosition(Engine::Vector3{0.0f, GroundHeight, 0.0f});
    SetVisible_FX(false);
    // A unit without a record keeps the size of the previous Init.
    if (const Kelvaro::Statics::UnitInfo* info = hostUnit->Info()) SetSize_FX(info->AtkRange);
}

void BattleUnitAtkRangeManager::SetVisible_FX(bool visible) {
    _visible_FX = visible;
    if (Engine::ShapeRenderer* ring = _atkRangeFx.Get()) ring->GetGameObject().SetActive(visible);
}

void BattleUnitAtkRangeManager::SetAlpha_FX(float alpha) {
    _alpha_FX = alpha;
    Engine::ShapeRenderer* ring = _atkRangeFx.Get();
    if (ring == nullptr) return;
    // The ring's own copy: the other units' rings keep their alpha.
    const std::shared_ptr<Engine::Material>& material = ring->GetMaterial();
    if (material == nullptr) return;
    Engine::Color color = material->GetColor();
    color.a = alpha;
    material->SetColor(color);
}

void BattleUnitAtkRangeManager::SetSize_FX(float size) {
    _size_FX = size;
    if (Engine::Transform* anchor = _atkRangeFxAnchor.Get()) anchor->SetLocalScale(Engine::Vector3{size});
}

}  // namespace Dunvarra::Battle
