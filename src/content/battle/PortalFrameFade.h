#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"

namespace Engine {
class ShapeRenderer;
}

namespace Content::Battle {

class PortalLook;

/// Keeps the portal out of the way of the hero: its frame fades out while nothing comes out of
/// it (the gate closed) and whenever it stands between the battle camera and the hero, and fades
/// back in otherwise. Fully faded, its shapes are not drawn at all. Only looks: the portal's
/// logic (where enemies come out) does not change.
class PortalFrameFade : public Engine::Behaviour {
public:
    /// Fades per second of engine time (a full fade takes a fifth of a second).
    static constexpr float FadeSpeed = 5.0f;

    PortalFrameFade(PortalLook* look, std::vector<Engine::ShapeRenderer*> shapes);

    /// 0 hidden .. 1 fully shown.
    float Alpha() const { return _alpha; }
    /// The frame stands between the camera and the hero now.
    bool Occludes() const { return _occludes; }

    void Start() override;
    void LateUpdate() override;

private:
    bool CoversHero() const;
    void Apply();

    Engine::Ref<PortalLook> _look;
    std::vector<Engine::Ref<Engine::ShapeRenderer>> _shapes;
    std::vector<float> _ownAlpha;
    float _alpha = 1.0f;
    bool _occludes = false;
};

}  // namespace Content::Battle
