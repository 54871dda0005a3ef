#pragma once

#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"
#include "engine/animation/AnimationCurve.h"

namespace Engine {
class Transform;
}

namespace Engine::UI {

/// A small particle simulation for interface effects: particles are emitted at a rate or in
/// bursts from a point (or a circle around it), fly with a start velocity under gravity and die
/// after their lifetime. A graphic on the same object turns Particles() into quads. Random
/// values come from Engine::Random, so runs repeat with the same seed.
class ParticleSystem : public Behaviour {
public:
    /// A value picked uniformly between min and max (inclusive) for each particle.
    struct MinMax {
        float min = 0.0f;
        float max = 0.0f;
        constexpr MinMax() = default;
        constexpr MinMax(float value) : min(value), max(value) {}
        constexpr MinMax(float low, float high) : min(low), max(high) {}
        float Pick() const;
    };

    struct Particle {
        Vector3 position{0.0f};  // in the simulation space
        Vector3 velocity{0.0f};
        float startLifetime = 0.0f;
        float remainingLifetime = 0.0f;
        float size = 0.0f;
        Color color = Color::White();
        float rotation = 0.0f;  // degrees
    };

    /// A value over a particle's life: a curve, a lower curve of a pair, or a constant when
    /// neither curve is set.
    struct MinMaxCurve {
        float constant = 0.0f;
        std::optional<AnimationCurve> curve;
        std::optional<AnimationCurve> curveMin;
    };

    /// Splits the picture into tiles X x Y and shows one tile per particle at a time. The
    /// simulation only stores these settings; the graphic that draws the particles applies them.
    struct TextureSheetAnimationModule {
        enum class Animation { WholeSheet, SingleRow };
        bool enabled = false;
        int numTilesX = 1;
        int numTilesY = 1;
        Animation animation = Animation::WholeSheet;
        int rowIndex = 0;  // SingleRow only
        float cycleCount = 1.0f;
        /// Progress through the frames (0..1) over the particle's life; once through by default.
        MinMaxCurve frameOverTime{0.0f, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), std::nullopt};
    };

    /// Local: particles live in this object's space; World: in world space; Custom: in the space
    /// of CustomSimulationSpace() (local while that is not set).
    enum class SimulationSpace { Local, World, Custom };
    /// How the object's scale applies; stored for the drawing graphic (Shape: only the emitter
    /// shape scales, so a canvas scale is taken out again).
    enum class ScalingMode { Hierarchy, Local, Shape };
    enum class Children { Include, Exclude };
    enum class Restart { Yes, No };
    enum class Stepping { Fixed, Variable };

    // Main settings.
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds > 0.0f ? seconds : 0.0001f; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    const MinMax& StartLifetime() const { return _startLifetime; }
    void SetStartLifetime(const MinMax& seconds) { _startLifetime = seconds; }
    const MinMax& StartSpeed() const { return _startSpeed; }
    void SetStartSpeed(const MinMax& speed) { _startSpeed = speed; }
    const MinMax& StartSize() const { return _startSize; }
    void SetStartSize(const MinMax& size) { _startSize = size; }
    const MinMax& StartRotation() const { return _startRotation; }
    void SetStartRotation(const MinMax& degrees) { _startRotation = degrees; }
    /// Each particle's colour is a random blend of the two.
    void SetStartColor(const Color& color) { SetStartColor(color, color); }
    void SetStartColor(const Color& a, const Color& b);
    /// Acceleration in the simulation space's units per second squared.
    const Vector3& Gravity() const { return _gravity; }
    void SetGravity(const Vector3& gravity) { _gravity = gravity; }
    int MaxParticles() const { return _maxParticles; }
    void SetMaxParticles(int count);
    SimulationSpace GetSimulationSpace() const { return _space; }
    void SetSimulationSpace(SimulationSpace space) { _space = space; }
    Transform* CustomSimulationSpace() const { return _customSpace.Get(); }
    void SetCustomSimulationSpace(Transform* space);
    ScalingMode GetScalingMode() const { return _scalingMode; }
    void SetScalingMode(ScalingMode mode) { _scalingMode = mode; }
    bool UseUnscaledTime() const { return _unscaledTime; }
    void SetUseUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    // Emission and shape.
    /// Particles per second while emitting.
    float RateOverTime() const { return _rateOverTime; }
    void SetRateOverTime(float rate) { _rateOverTime = rate; }
    /// Direction of the start velocity, degrees counter-clockwise from up.
    const MinMax& EmitAngle() const { return _emitAngle; }
    void SetEmitAngle(const MinMax& degrees) { _emitAngle = degrees; }
    /// Particles start anywhere within this radius of the origin.
    float ShapeRadius() const { return _shapeRadius; }
    void SetShapeRadius(float radius) { _shapeRadius = radius; }

    TextureSheetAnimationModule& TextureSheetAnimation() { return _textureSheet; }
    const TextureSheetAnimationModule& TextureSheetAnimation() const { return _textureSheet; }

    // Playback.
    void Play(Children children = Children::Include);
    /// Stops emitting; living particles finish their lives.
    void Stop(Children children = Children::Include);
    void Clear(Children children = Children::Include);
    /// Emits `count` particles now (fewer when the system is full).
    void Emit(int count);
    /// Advances by `seconds` now and leaves the system paused (a driver calls this every frame).
    void Simulate(float seconds, Children children = Children::Include, Restart restart = Restart::Yes,
                  Stepping stepping = Stepping::Fixed);

    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _paused; }
    bool IsEmitting() const { return _emitting; }
    /// Seconds into the current cycle.
    float PlaybackTime() const { return _time; }

    const std::vector<Particle>& Particles() const { return _particles; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Update() override;

protected:
    void Awake() override;

private:
    template <typename Action>
    void ForSelfAndChildren(Children children, Action action);
    void Advance(float seconds);
    void SpawnOne();

    float _duration = 5.0f;
    bool _loop = true;
    bool _playOnAwake = true;
    MinMax _startLifetime{5.0f};
    MinMax _startSpeed{5.0f};
    MinMax _startSize{1.0f};
    MinMax _startRotation{0.0f};
    Color _startColorA = Color::White();
    Color _startColorB = Color::White();
    Vector3 _gravity{0.0f};
    int _maxParticles = 1000;
    SimulationSpace _space = SimulationSpace::Local;
    Ref<Transform> _customSpace;
    ScalingMode _scalingMode = ScalingMode::Local;
    TextureSheetAnimationModule _textureSheet;
    bool _unscaledTime = false;
    float _rateOverTime = 10.0f;
    MinMax _emitAngle{0.0f};
    float _shapeRadius = 0.0f;

    bool _playing = false;
    bool _paused = false;
    bool _emitting = false;
    float _time = 0.0f;
    float _emissionCarry = 0.0f;
    float _stepCarry = 0.0f;
    std::vector<Particle> _particles;
};

}  // namespace Engine::UI
