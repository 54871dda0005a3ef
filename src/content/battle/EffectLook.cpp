#include "content/battle/EffectLook.h"

#include <algorithm>
#include <cmath>

#include "dunvarra/battle/stage/TimeManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/ShapeRenderer.h"
#include "engine/Transform.h"

namespace Content::Battle {

EffectLook::EffectLook(float lifeTime) : _lifeTime(std::max(lifeTime, 0.01f)) {}

void EffectLook::AddPart(const LookPart& part) {
    // A part that neither moves nor fades needs no work while the look plays.
    if (part.motion == LookMotion::Hold && !part.fade) return;
    if (part.motion == LookMotion::Spin || part.motion == LookMotion::Pulse) _endless = true;
    _parts.push_back(part);
}

void EffectLook::Awake() {
    _rest.clear();
    _rest.reserve(_parts.size());
    for (LookPart& part : _parts) {
        Rest rest;
        if (part.transform) {
            rest.position = part.transform->LocalPosition();
            rest.rotation = part.transform->LocalRotation();
            rest.scale = part.transform->LocalScale();
        }
        // Fading parts get their own material here, once, so that fading one copy of a pooled
        // effect leaves the others alone and nothing is allocated while it plays.
        if (part.shape && part.fade && part.shape->SharedMaterial())
            rest.color = part.shape->GetMaterial()->GetColor();
        _rest.push_back(rest);
    }
}

void EffectLook::OnEnable() {
    _elapsed = 0.0f;
    ShowIfDrawn(true);
}

void EffectLook::Update() {
    // Once a look without endless parts has played out it holds its last pose; pooled effects
    // often live on well past their visible play.
    const bool playing = _endless || _elapsed < _lifeTime;
    if (playing) _elapsed += Dunvarra::Battle::TimeManager::deltaTime();
    ShowIfDrawn(playing);
}

// The pose is a function of the elapsed time alone, so a run that draws nothing only counts the
// time and puts the parts where they belong once frames are drawn again.
void EffectLook::ShowIfDrawn(bool moved) {
    if (!Engine::Application::FramesDrawn()) {
        _poseBehind = _poseBehind || moved;
        return;
    }
    if (moved || _poseBehind) ShowAt(_elapsed);
    _poseBehind = false;
}

void EffectLook::ShowAt(float seconds) {
    _elapsed = seconds;
    if (_rest.size() != _parts.size()) return;  // before Awake
    const float t = std::clamp(seconds / _lifeTime, 0.0f, 1.0f);
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        const LookPart& part = _parts[i];
        const Rest& rest = _rest[i];
        if (!part.transform) continue;
        Engine::Transform& transform = *part.transform;
        float alpha = part.fade ? 1.0f - t * t : 1.0f;
        switch (part.motion) {
            case LookMotion::Hold:
                break;
            case LookMotion::Grow: {
                // Fast at first, easing out, as a flash or shock ring spreads.
                const float eased = 1.0f - (1.0f - t) * (1.0f - t);
                transform.SetLocalScale(rest.scale * (part.from + (part.to - part.from) * eased));
                break;
            }
            case LookMotion::Fly: {
                const Engine::Vector3 drop{0.0f, -0.5f * part.gravity * seconds * seconds, 0.0f};
                Engine::Vector3 position =
                    rest.position + part.velocity * std::min(seconds, _lifeTime) + drop;
                position.y = std::max(position.y, 0.02f);  // pieces come to rest on the ground
                transform.SetLocalPosition(position);
                transform.SetLocalScale(rest.scale * (t > 0.7f ? 1.0f - (t - 0.7f) / 0.3f : 1.0f));
                break;
            }
            case LookMotion::Spin:
                transform.SetLocalRotation(
                    rest.rotation * Engine::EulerToQuaternion({0.0f, part.spinDegrees * seconds, 0.0f}));
                break;
            case LookMotion::Pulse: {
                const float wave = 0.5f + 0.5f * std::sin(seconds / part.period * 6.2831853f);
                transform.SetLocalScale(rest.scale * (part.from + (part.to - part.from) * wave));
                break;
            }
            case LookMotion::Rise:
                transform.SetLocalPosition(rest.position + part.velocity * seconds);
                break;
        }
        if (part.fade && part.shape && part.shape->SharedMaterial()) {
            Engine::Color color = rest.color;
            color.a *= std::max(alpha, 0.0f);
            part.shape->SharedMaterial()->SetColor(color);
        }
    }
}

}  // namespace Content::Battle
