#pragma once

#include <array>
#include <memory>

#include "engine/Material.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ParticleSystem.h"

namespace Engine::UI {
class ParticleSystemRenderer;
}

namespace Kelvaro::UI::Util {

/// Draws the particle system on the same object as interface quads, so particles sort with the
/// widgets around them. It drives the system itself: every frame it advances the system by the
/// frame time and rebuilds its mesh, one quad per live particle, textured by the system's
/// texture-sheet tiles. The particle renderer is switched off; its material becomes this
/// graphic's. Configure the system before this graphic wakes.
class UIParticle : public Engine::UI::Graphic {
public:
    static constexpr float HALF_PI = 1.57079632679f;

    /// Child particle systems are advanced and restarted with this one.
    bool withChildren = true;

    /// The particle renderer's material, or null.
    const std::shared_ptr<Engine::Material>& GetMaterial() const { return _material; }
    /// The material's main texture; null (plain white) without a material.
    const Engine::UI::Sprite* MainSprite() const override;

    /// Restarts the system at time 0 and plays it.
    void Replay();

    void Awake() override;
    void Update() override;

protected:
    void OnPopulateMesh(Engine::UI::VertexHelper& mesh) override;

private:
    using Particle = Engine::UI::ParticleSystem::Particle;

    Engine::UI::ParticleSystem::Children ChildrenMode() const;
    /// The particle's position in this object's local space.
    Engine::Vector2 LocalPosition(const Particle& particle) const;
    /// The tile the particle shows now: s0, t0, s1, t1.
    Engine::Vector4 TextureRect(const Particle& particle) const;
    float FrameProgress(const Particle& particle) const;
    void SetQuad(const Particle& particle, const Engine::Vector2& position, const Engine::Vector4& uv);

    Engine::Ref<Engine::UI::ParticleSystem> _particleSystem;
    Engine::Ref<Engine::UI::ParticleSystemRenderer> _particleSystemRenderer;
    std::shared_ptr<Engine::Material> _material;
    Engine::UI::ParticleSystem::MinMaxCurve _frameOverTime;
    int sheetAniFrameCount = 0;
    Engine::Vector2 sheetAniSize{0.0f};
    std::array<Engine::UI::UIVertex, 4> _quad;
};

}  // namespace Kelvaro::UI::Util
