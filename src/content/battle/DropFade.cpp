#include "content/battle/DropFade.h"

#include <algorithm>

#include "dunvarra/battle/drops/BattleDropItem.h"
#include "engine/GameObject.h"
#include "engine/ShapeRenderer.h"
#include "engine/Time.h"

namespace Content::Battle {

void DropFade::Awake() {
    _item = GetGameObject().GetComponent<Dunvarra::Battle::BattleDropItem>();
}

// A drop taken from its pool again starts shown.
void DropFade::OnEnable() {
    _lying = 0.0f;
    if (_alpha == 1.0f) return;
    _alpha = 1.0f;
    Apply();
}

bool DropFade::Lies() const {
    const Dunvarra::Battle::BattleDropItem* item = _item.Get();
    return item != nullptr && item->IsDropFinished() && !item->IsSuckingToEat();
}

void DropFade::LateUpdate() {
    // Engine time, as the spreading: slow motion and the battle clock do not stretch the look.
    _lying = Lies() ? _lying + Engine::Time::DeltaTime() : 0.0f;
    const float alpha = 1.0f - std::clamp((_lying - LieBeforeFade) / FadeDuration, 0.0f, 1.0f);
    if (alpha == _alpha) return;
    _alpha = alpha;
    Apply();
}

// Taken at the first fade: by then the drop's look (its coin, or the weapon's glows and models,
// some of them switched off) is all built under it.
void DropFade::CollectShapes() {
    _collected = true;
    for (Engine::ShapeRenderer* shape :
         GetGameObject().GetComponentsInChildren<Engine::ShapeRenderer>(true)) {
        _shapes.emplace_back(shape);
        const auto& material = shape->SharedMaterial();
        _ownAlpha.push_back(material ? material->GetColor().a : 1.0f);
    }
}

void DropFade::Apply() {
    if (!_collected) CollectShapes();
    for (std::size_t i = 0; i < _shapes.size(); ++i) {
        Engine::ShapeRenderer* shape = _shapes[i].Get();
        if (shape == nullptr) continue;
        shape->SetEnabled(_alpha > 0.0f);
        if (!shape->SharedMaterial()) continue;
        Engine::Color colour = shape->GetMaterial()->GetColor();
        colour.a = _ownAlpha[i] * _alpha;
        shape->GetMaterial()->SetColor(colour);
    }
}

}  // namespace Content::Battle
