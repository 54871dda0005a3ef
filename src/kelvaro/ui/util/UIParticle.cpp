/*
 * Steps a particle system by hand and turns its live particles into mesh quads. Awake caches the
 * texture-sheet layout and takes over the renderer's material. Update then simulates one frame and
 * marks the vertices dirty, which leads to OnPopulateMesh; there each particle gets a position and
 * a tile, and SetQuad writes both into the shared _quad before it is appended to the mesh.
 */
#include "kelvaro/ui/util/UIParticle.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ParticleSystemRenderer.h"

namespace Kelvaro::UI::Util {

using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;
using Engine::UI::ParticleSystem;

const Engine::UI::Sprite* UIParticle::MainSprite() const {
    return _material ? _material->MainTexture().get() : nullptr;
}

ParticleSystem::Children UIParticle::ChildrenMode() const {
    return withChildren ? ParticleSystem::Children::Include : ParticleSystem::Children::Exclude;
}

void UIParticle::Awake() {
    Engine::GameObject& object = GetGameObject();
    _particleSystem = object.GetComponent<ParticleSystem>();
    _particleSystemRenderer = object.GetComponent<Engine::UI::ParticleSystemRenderer>();
    if (_particleSystem) {
        const auto& sheet = _particleSystem->TextureSheetAnimation();
        // A sheet without columns or rows counts as off, which avoids dividing by zero. A 4 x 2
        // sheet gives 8 frames of 0.25 x 0.5 each; a count of 0 makes TextureRect use the whole
        // texture.
        const bool on = sheet.enabled && sheet.numTilesX > 0 && sheet.numTilesY > 0;
        sheetAniFrameCount = on ? sheet.numTilesX * sheet.numTilesY : 0;
        sheetAniSize = on ? Vector2(1.0f / static_cast<float>(sheet.numTilesX),
                                    1.0f / static_cast<float>(sheet.numTilesY))
                          : Vector2(0.0f);
        _frameOverTime = on ? sheet.frameOverTime : ParticleSystem::MinMaxCurve{};
        // This graphic advances the system from now on; a system left playing would also
        // advance itself every frame.
        _particleSystem->Simulate(0.0f, ChildrenMode(), ParticleSystem::Restart::No);
    }
    if (_particleSystemRenderer) {
        // Otherwise the particles would be drawn twice, by the renderer and by this graphic.
        _particleSystemRenderer->SetEnabled(false);
        _material = _particleSystemRenderer->SharedMaterial();
    }
}

void UIParticle::Update() {
    if (!_particleSystem) return;
    const float seconds =
        _particleSystem->UseUnscaledTime() ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
    _particleSystem->Simulate(seconds, ChildrenMode(), ParticleSystem::Restart::No,
                              ParticleSystem::Stepping::Fixed);
    SetVerticesDirty();
}

void UIParticle::Replay() {
    // A restarting Simulate leaves the system playing at time 0, still driven by this graphic.
    if (_particleSystem) _particleSystem->Simulate(0.0f, ChildrenMode(), ParticleSystem::Restart::Yes);
}

void UIParticle::OnPopulateMesh(Engine::UI::VertexHelper& mesh) {
    if (!IsActive() || !_particleSystem) return;
    for (const Particle& particle : _particleSystem->Particles()) {
        SetQuad(particle, LocalPosition(particle), TextureRect(particle));
        mesh.AddUIVertexQuad(_quad);
    }
}

Vector2 UIParticle::LocalPosition(const Particle& particle) const {
    const Engine::Transform& own = GetTransform();
    Vector3 position = particle.position;
    switch (_particleSystem->GetSimulationSpace()) {
        case ParticleSystem::SimulationSpace::Local:
            break;
        case ParticleSystem::SimulationSpace::World:
            position = own.InverseTransformPoint(position);
            break;
        case ParticleSystem::SimulationSpace::Custom:
            // Goes from the custom space through world space into this object's space. With no
            // custom transform, or with this object's own, the position already counts as local.
            if (const Engine::Transform* custom = _particleSystem->CustomSimulationSpace();
                custom != nullptr && custom != &own)
                position = own.InverseTransformPoint(custom->TransformPoint(position));
            break;
    }
    Vector2 local(position);
    if (_particleSystem->GetScalingMode() == ParticleSystem::ScalingMode::Shape) {
        // Done after the change of space: at a canvas scale factor of 2, a local x of 100 becomes
        // 50. Without a canvas the position stays as it is.
        if (const Engine::UI::Canvas* canvas = GetCanvas()) local /= canvas->ScaleFactor();
    }
    return local;
}

float UIParticle::FrameProgress(const Particle& particle) const {
    // Runs from 0 at birth to 1 at the end of the lifetime. When both curves are set, curveMin
    // wins.
    const float age = 1.0f - particle.remainingLifetime / particle.startLifetime;
    if (_frameOverTime.curveMin) return _frameOverTime.curveMin->Evaluate(age);
    if (_frameOverTime.curve) return _frameOverTime.curve->Evaluate(age);
    // A constant of zero or less is replaced by 1, which makes the result equal the age: with 3 of
    // 4 seconds left, 1 - 0.75 = 0.25.
    const float constant = _frameOverTime.constant > 0.0f ? _frameOverTime.constant : 1.0f;
    return constant - particle.remainingLifetime / particle.startLifetime;
}

Vector4 UIParticle::TextureRect(const Particle& particle) const {
    if (sheetAniFrameCount <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    const auto& sheet = _particleSystem->TextureSheetAnimation();
    const float cycles = FrameProgress(particle) * sheet.cycleCount;
    // Keeps the fraction, in 0 up to but not including 1, so cycles repeat: 2.25 gives 0.25, and
    // -0.25 gives 0.75. A value of exactly 1 wraps to the first frame.
    const float progress = cycles - std::floor(cycles);
    int frame = 0;
    switch (sheet.animation) {
        case ParticleSystem::TextureSheetAnimationModule::Animation::SingleRow:
            // On a 4 x 2 sheet with rowIndex 1, a progress of 0.6 gives column 2 and so frame 2 +
            // 4 = 6; the whole-sheet mode below gives floor(0.6 * 8) = 4.
            frame = static_cast<int>(std::floor(progress * static_cast<float>(sheet.numTilesX))) +
                    sheet.numTilesX * sheet.rowIndex;
            break;
        case ParticleSystem::TextureSheetAnimationModule::Animation::WholeSheet:
            frame = static_cast<int>(std::floor(progress * static_cast<float>(sheetAniFrameCount)));
            break;
    }
    // A row index outside the sheet wraps around. The remainder keeps the sign of a negative
    // frame, so -1 of 8 needs the addition to become 7.
    frame %= sheetAniFrameCount;
    if (frame < 0) frame += sheetAniFrameCount;
    // Frame 6 of a 4 x 2 sheet is column 2, row 1: s0 = 0.5 and t0 = 0.5, ending at 0.75 and 1.
    const float s0 = sheetAniSize.x * static_cast<float>(frame % sheet.numTilesX);
    const float t0 = sheetAniSize.y * std::floor(static_cast<float>(frame / sheet.numTilesX));
    return {s0, t0, s0 + sheetAniSize.x, t0 + sheetAniSize.y};
}

void UIParticle::SetQuad(const Particle& particle, const Vector2& position, const Vector4& uv) {
    const float halfX = particle.size * 0.5f;
    const float halfY = particle.size * 0.5f;
    Vector2 right(halfX, 0.0f);
    Vector2 up(0.0f, halfY);
    if (particle.rotation != 0.0f) {
        // Negated because positive angles turn counter-clockwise in cos and sin: a rotation of 90
        // points up along +x, a clockwise turn.
        const float rotation = -particle.rotation * Engine::Deg2Rad;
        right = Vector2(halfX * std::cos(rotation), halfY * std::sin(rotation));
        up = Vector2(halfX * std::cos(rotation + HALF_PI), halfY * std::sin(rotation + HALF_PI));
    }
    const Vector2 corners[4] = {position - right - up, position - right + up, position + right + up,
                                position + right - up};
    // Must follow the order of the corners above: bottom left, top left, top right, bottom right
    // before rotation.
    const Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
    for (int i = 0; i < 4; ++i)
        _quad[static_cast<std::size_t>(i)] = {Vector3(corners[i], 0.0f), particle.color, uvs[i]};
}

}  // namespace Kelvaro::UI::Util
