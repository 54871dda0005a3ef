#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Engine {
class Animator;
}
namespace Engine::UI {
class Graphic;
}

namespace Content::Hud {

/// The pose of a damage number's "Left" and "Right" clips: the body rises, drifts to its side,
/// pops in and fades out over one pass. It moves a child of the number, so the number itself
/// stays pinned to the hit point.
class DmgFontMotion : public Engine::Behaviour {
public:
    /// `body` is the moved child; `text` and `backing` (either may be null) fade out; `pop` is the
    /// scale it starts at.
    DmgFontMotion(Engine::Animator* anim, Engine::Transform* body, Engine::UI::Graphic* text,
                  Engine::UI::Graphic* backing, float pop);

    void LateUpdate() override;

    static constexpr float Drift = 60.0f;  // HUD units sideways over a pass
    static constexpr float Rise = 70.0f;   // HUD units up over a pass

private:
    Engine::Ref<Engine::Animator> _anim;
    Engine::Ref<Engine::Transform> _body;
    // Fading the graphics' own tint rather than through a canvas group: a group on a pooled
    // number would walk its subtree with every activation, hundreds of times a second.
    Engine::Ref<Engine::UI::Graphic> _text;
    Engine::Ref<Engine::UI::Graphic> _backing;
    float _pop = 1.0f;
};

}  // namespace Content::Hud
