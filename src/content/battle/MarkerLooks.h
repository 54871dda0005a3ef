#pragma once

namespace Engine {
class GameObject;
class ShapeRenderer;
class Transform;
}  // namespace Engine

namespace Content::Battle {

struct ShadowLook {
    Engine::GameObject* marker = nullptr;  // the node the shadow manager sits on
    Engine::GameObject* shadow = nullptr;  // the blob itself, kept on the ground
};

struct RangeRingLook {
    Engine::GameObject* marker = nullptr;   // the node the range manager sits on
    Engine::GameObject* anchor = nullptr;   // scaled to the attack range
    Engine::ShapeRenderer* ring = nullptr;  // radius 1 at anchor scale 1, hidden until shown
};

/// A soft dark disc of `radius` world units under a unit.
ShadowLook BuildShadowLook(Engine::Transform& unitRoot, float radius);
/// A thin translucent ring of radius 1 (the anchor's scale makes it the attack range).
RangeRingLook BuildRangeRingLook(Engine::Transform& unitRoot, bool enemy);

}  // namespace Content::Battle
