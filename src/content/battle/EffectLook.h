#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/MathTypes.h"

namespace Engine {
class ShapeRenderer;
class Transform;
}  // namespace Engine

namespace Content::Battle {

/// How one shape of an effect or bullet changes over its life.
enum class LookMotion : std::uint8_t {
    Hold,   // stays as built
    Grow,   // scales from `from` to `to` times its size and fades out
    Fly,    // moves along `velocity` (local units/s) under `gravity`, shrinking at the end
    Spin,   // turns around local y at `spinDegrees` per second
    Pulse,  // scale breathes between `from` and `to` once per `period` seconds
    Rise,   // moves up at velocity.y and fades out
};

struct LookPart {
    Engine::Transform* transform = nullptr;
    Engine::ShapeRenderer* shape = nullptr;
    LookMotion motion = LookMotion::Hold;
    float from = 1.0f;
    float to = 1.0f;
    float period = 1.0f;
    float spinDegrees = 0.0f;
    float gravity = 0.0f;
    Engine::Vector3 velocity{0.0f};
    bool fade = false;  // alpha follows the remaining life
};

/// Plays the visible life of a pooled effect or bullet: each part moves by its LookMotion over
/// `lifeTime` seconds of battle time (slow motion slows it too), and starts over whenever the
/// object is taken from its pool (activated).
class EffectLook final : public Engine::Behaviour {
public:
    explicit EffectLook(float lifeTime);

    /// Parts that neither move nor fade are left out: they need nothing while the look plays.
    void AddPart(const LookPart& part);
    float LifeTime() const { return _lifeTime; }
    float Elapsed() const { return _elapsed; }
    const std::vector<LookPart>& Parts() const { return _parts; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    /// Moves every part to where it is `seconds` into the life.
    void ShowAt(float seconds);

private:
    void ShowIfDrawn(bool moved);

    struct Rest {
        Engine::Vector3 position{0.0f};
        Engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Engine::Vector3 scale{1.0f};
        Engine::Color color;
    };

    float _lifeTime;
    float _elapsed = 0.0f;
    bool _endless = false;     // some part spins or pulses for as long as the object is shown
    bool _poseBehind = false;  // the parts wait for frames to be drawn to take their pose
    std::vector<LookPart> _parts;
    std::vector<Rest> _rest;
};

}  // namespace Content::Battle
