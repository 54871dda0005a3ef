/*
 * Fades a portal's frame out while it stands between the camera and the hero or while the portal
 * is closed, and back in otherwise. Start records each shape's own alpha; LateUpdate then picks a
 * target, moves one shared fade value towards it and has Apply write the result to the shapes. The
 * recorded alphas and the shapes are matched by index, so both lists must keep the same order.
 */
#include "content/battle/PortalFrameFade.h"

#include <algorithm>
#include <utility>

#include "content/battle/PortalLook.h"
#include "dunvarra/battle/ai/UnitAIBase.h"  // before Player.h, which needs it whole
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/ShapeRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Content::Battle {

namespace {
// The hero's middle, the point the camera must see.
constexpr float HeroMiddle = 1.0f;
// Room around the frame's shapes, so an edge that only grazes the line also gives way.
constexpr float Margin = 0.3f;

// Whether the segment from `from` to `to` passes through the box [lo, hi] (slabs).
bool SegmentHitsBox(const Engine::Vector3& from, const Engine::Vector3& to, const Engine::Vector3& lo,
                    const Engine::Vector3& hi) {
    // The part of the segment inside all slabs so far, as fractions of its length. From x = 0 to
    // 10 with a box from 4 to 6, it narrows to 0.4 to 0.6.
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis];
        const float step = to[axis] - start;
        // Parallel to this slab: dividing by the step is impossible, so the start alone decides.
        if (step == 0.0f) {
            if (start < lo[axis] || start > hi[axis]) return false;
            continue;
        }
        float a = (lo[axis] - start) / step;
        float b = (hi[axis] - start) / step;
        // A segment running towards lower values meets the high side first.
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        if (enter > leave) return false;
    }
    return true;
}
}  // namespace

PortalFrameFade::PortalFrameFade(PortalLook* look, std::vector<Engine::ShapeRenderer*> shapes) : _look(look) {
    for (Engine::ShapeRenderer* shape : shapes)
        _shapes.emplace_back(shape);
}

void PortalFrameFade::Start() {
    _ownAlpha.clear();
    for (const auto& shape : _shapes) {
        Engine::ShapeRenderer* renderer = shape.Get();
        const auto& material = renderer != nullptr ? renderer->GetMaterial() : nullptr;
        // A missing renderer or material still gets an entry, which keeps the indices in step.
        _ownAlpha.push_back(material != nullptr ? material->GetColor().a : 1.0f);
    }
}

bool PortalFrameFade::CoversHero() const {
    const Dunvarra::Battle::BattleManager* manager =
        Dunvarra::Battle::BattleManager::Exists() ? Dunvarra::Battle::BattleManager::Shared() : nullptr;
    const Dunvarra::Battle::Player* player = manager != nullptr ? manager->Player() : nullptr;
    const Engine::Camera* camera = manager != nullptr ? manager->MainCam() : nullptr;
    // Without a player or camera nothing counts as covered, so the frame is not hidden on that
    // account.
    if (player == nullptr || camera == nullptr) return false;
    const Engine::Vector3 eye = camera->GetTransform().Position();
    const Engine::Vector3 hero = player->GetTransform().Position() + Engine::Vector3(0.0f, HeroMiddle, 0.0f);
    for (const auto& shape : _shapes) {
        const Engine::ShapeRenderer* renderer = shape.Get();
        if (renderer == nullptr) continue;
        const Engine::Transform& t = renderer->GetTransform();
        // Half the world size plus the margin: a 2-unit edge at scale 1 gives 1.3. One shape in
        // the way is enough to fade them all.
        const Engine::Vector3 half = renderer->Size() * t.LossyScale() * 0.5f + Engine::Vector3(Margin);
        if (SegmentHitsBox(eye, hero, t.Position() - half, t.Position() + half)) return true;
    }
    return false;
}

void PortalFrameFade::LateUpdate() {
    const PortalLook* look = _look.Get();
    // With no look to ask, the portal counts as open.
    const bool open = look == nullptr || look->Openness() > 0.0f;
    _occludes = CoversHero();
    const float target = open && !_occludes ? 1.0f : 0.0f;
    // Unscaled time keeps the fade going at its usual speed in slow motion.
    const float step = FadeSpeed * Engine::Time::UnscaledDeltaTime();
    // Clamped at the target, so a large step cannot overshoot: 0.9 plus 0.3 stops at 1.
    _alpha = _alpha < target ? std::min(target, _alpha + step) : std::max(target, _alpha - step);
    Apply();
}

void PortalFrameFade::Apply() {
    // Until Start has filled the alphas, this loop touches nothing.
    for (std::size_t i = 0; i < _shapes.size() && i < _ownAlpha.size(); ++i) {
        Engine::ShapeRenderer* renderer = _shapes[i].Get();
        if (renderer == nullptr) continue;
        renderer->SetEnabled(_alpha > 0.0f);
        const auto& material = renderer->GetMaterial();
        if (material == nullptr) continue;
        Engine::Color colour = material->GetColor();
        // Multiplies the recorded alpha, not the current one, which would shrink again with each
        // call: 0.8 at half fade is 0.4 every time.
        colour.a = _ownAlpha[i] * _alpha;
        material->SetColor(colour);
    }
}

}  // namespace Content::Battle
