/*
 * Simulates particles on the CPU and leaves drawing to whoever reads the particle list. A frame
 * runs from Update through Advance, which ages and moves the living, removes the dead and then
 * emits, with Emit calling SpawnOne for each new particle. Simulate drives the same Advance by
 * hand and leaves the system paused, so that Update does not move it a second time. Fractions of
 * particles and of fixed steps are carried between calls, which keeps the emission rate
 * independent of the frame length.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Engine::UI {

void ParticleSystem::SetCustomSimulationSpace(Transform* space) {
    _customSpace = space;
}

float ParticleSystem::MinMax::Pick() const {
    return Random::Range(min, max);
}

void ParticleSystem::SetStartColor(const Color& a, const Color& b) {
    _startColorA = a;
    _startColorB = b;
}

void ParticleSystem::SetMaxParticles(int count) {
    _maxParticles = std::max(0, count);
    // Particles are appended at the end, so shrinking drops the newest ones.
    if (static_cast<int>(_particles.size()) > _maxParticles)
        _particles.resize(static_cast<std::size_t>(_maxParticles));
}

template <typename Action>
void ParticleSystem::ForSelfAndChildren(Children children, Action action) {
    action(*this);
    if (children == Children::Exclude) return;
    // The search may return this system too; skipping it keeps the action from running twice,
    // which would advance a simulation by double the time.
    for (ParticleSystem* child : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        if (child != this) action(*child);
    }
}

void ParticleSystem::Awake() {
    if (_playOnAwake) Play(Children::Exclude);
}

void ParticleSystem::Play(Children children) {
    ForSelfAndChildren(children, [](ParticleSystem& system) {
        // Resuming a paused system, or one whose last particles are still flying, keeps its cycle
        // time and carry.
        if (!system._playing) {
            system._time = 0.0f;
            system._emissionCarry = 0.0f;
        }
        system._playing = true;
        system._paused = false;
        system._emitting = true;
    });
}

void ParticleSystem::Stop(Children children) {
    // The system still counts as playing until Advance finds no particles left.
    ForSelfAndChildren(children, [](ParticleSystem& system) { system._emitting = false; });
}

void ParticleSystem::Clear(Children children) {
    ForSelfAndChildren(children, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _maxParticles; ++i)
        SpawnOne();
}

void ParticleSystem::SpawnOne() {
    Particle particle;
    particle.startLifetime = std::max(_startLifetime.Pick(), 0.0001f);
    particle.remainingLifetime = particle.startLifetime;
    particle.size = _startSize.Pick();
    particle.rotation = _startRotation.Pick();
    particle.color = Color::Lerp(_startColorA, _startColorB, Random::Value());
    const float angle = _emitAngle.Pick() * Deg2Rad;
    // Zero degrees gives (0, 1), straight up; 90 degrees gives (-1, 0), to the left.
    Vector3 direction(-std::sin(angle), std::cos(angle), 0.0f);
    const float spread = Random::Value() * 2.0f * 3.14159265f;
    // The square root spreads particles evenly over the disc's area: a random 0.25 lands at half
    // the radius, which encloses a quarter of the area.
    const float distance = _shapeRadius * std::sqrt(Random::Value());
    Vector3 position(std::cos(spread) * distance, std::sin(spread) * distance, 0.0f);
    if (_space == SimulationSpace::World || (_space == SimulationSpace::Custom && _customSpace)) {
        position = GetTransform().TransformPoint(position);
        direction = GetTransform().TransformDirection(direction);
    }
    // Custom space is reached through world space, so this must follow the conversion above.
    if (_space == SimulationSpace::Custom && _customSpace) {
        position = _customSpace->InverseTransformPoint(position);
        direction = _customSpace->InverseTransformDirection(direction);
    }
    particle.position = position;
    particle.velocity = direction * _startSpeed.Pick();
    _particles.push_back(particle);
}

void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0.0f) return;
    for (Particle& particle : _particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity += _gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });
    const float before = _time;
    _time += seconds;
    if (_emitting) {
        // A single cycle emits only up to its end.
        const float emitting = _loop ? seconds : std::clamp(_duration - before, 0.0f, seconds);
        // At 10 per second and steps of 0.05 s, each step adds half a particle, so one appears
        // every second step. Particles refused by a full system are lost, not postponed.
        _emissionCarry += _rateOverTime * emitting;
        const int count = static_cast<int>(std::floor(_emissionCarry));
        _emissionCarry -= static_cast<float>(count);
        Emit(count);
        if (!_loop && _time >= _duration) _emitting = false;
    }
    // The remainder is kept: 5.1 s in a 5 s cycle continues at 0.1 s.
    if (_loop && _time >= _duration) _time = std::fmod(_time, _duration);
    if (!_emitting && _particles.empty()) _playing = false;
}

void ParticleSystem::Simulate(float seconds, Children children, Restart restart, Stepping stepping) {
    ForSelfAndChildren(children, [&](ParticleSystem& system) {
        if (restart == Restart::Yes) {
            system._particles.clear();
            system._time = 0.0f;
            system._emissionCarry = 0.0f;
            system._stepCarry = 0.0f;
            system._emitting = true;
        }
        system._playing = true;
        system._paused = true;
        if (stepping == Stepping::Variable) {
            system.Advance(seconds);
            return;
        }
        const float step = Time::FixedDeltaTime();
        // With a step of 0.02, a call for 0.05 s runs two steps and leaves 0.01 for the next call.
        system._stepCarry += seconds;
        // The tolerance absorbs float sums, so that sixty steps of 1/60 fit in one second.
        while (system._stepCarry >= step - 1e-6f) {
            system._stepCarry -= step;
            system.Advance(step);
        }
    });
}

void ParticleSystem::Update() {
    if (!IsPlaying()) return;
    Advance(_unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

}  // namespace Engine::UI
