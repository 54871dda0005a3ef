#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace Engine {

class AnimatorController;
class RuntimeAnimatorController;
struct AnimationClip;
struct AnimationEvent;
struct AnimatorState;
enum class AnimatorControllerParameterType : std::uint8_t;

/// Plays a controller on its object: one playing state per layer, float and bool parameters, a
/// playback speed, cross-fades, and animation events.
///
/// Time: every frame (in Update) each layer advances by Time::DeltaTime x Speed() x the state's
/// speed x its speed parameter; negative products count as 0 (no reverse play). Play and
/// CrossFade take effect at once: the state info reflects them before the next advance.
///
/// Events: an event at normalized time e fires when an advance moves the state's time across
/// k + e (the half-open step [before, after), so an event at 0 fires on the first advance of a
/// state started at 0): once per pass for looping clips, once in all for the others. Only the
/// state the layer is heading to fires events: once Play or CrossFade picks another state (or
/// restarts this one), the state left behind fires nothing more, even in the same advance.
/// Events go to the AnimationEventReceiver components of this object (see AnimationEvent.h).
class Animator : public Behaviour {
public:
    /// For Play's normalized time: keep playing when the state is already the layer's, else
    /// start it from 0.
    static constexpr float KeepTime = -std::numeric_limits<float>::infinity();

    /// A stable 32-bit hash of a state, layer path or parameter name (CRC-32 of its UTF-8 bytes).
    static constexpr int StringToHash(std::string_view name);

    explicit Animator(std::shared_ptr<const RuntimeAnimatorController> controller = nullptr);
    ~Animator() override;

    const std::shared_ptr<const RuntimeAnimatorController>& Controller() const { return _controller; }
    /// Swaps the controller. One with the same definition (an override set of the playing one, or
    /// back) keeps states, times and parameters and plays the new clips; any other starts over at
    /// the default states and parameter defaults.
    void SetController(std::shared_ptr<const RuntimeAnimatorController> controller);
    /// Back to the default states at time 0 and the parameter defaults.
    void Rebind();

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    /// -1 when there is no layer of that name.
    int GetLayerIndex(std::string_view layerName) const;
    bool HasState(int layer, int stateHash) const;

    /// Switches the layer to the state at once, cancelling a cross-fade. Layer -1 picks the first
    /// layer that has the state. An unknown state is logged as a warning and ignored.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = KeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = KeepTime);
    /// Blends into the state, which starts at `normalizedTime`, over a duration given as a
    /// fraction of the current state's clip length. Cross-fading to the playing state restarts it.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTime = 0.0f);
    void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTime = 0.0f);
    /// As CrossFade, with the duration in seconds (scaled by Speed() like the rest of playback).
    void CrossFadeInFixedTime(std::string_view stateName, float transitionSeconds, int layer = -1,
                              float normalizedTime = 0.0f);
    void CrossFadeInFixedTime(int stateHash, float transitionSeconds, int layer = -1,
                              float normalizedTime = 0.0f);

    /// Unknown names and type mismatches are logged as warnings; getters then return 0 / false.
    float GetFloat(std::string_view name) const;
    float GetFloat(int nameHash) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int nameHash, float value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int nameHash) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int nameHash, bool value);

    /// The layer's state; during a cross-fade the one being left.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The state a cross-fade goes to; empty when the layer is not in a cross-fade.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    /// Advances every layer by `seconds` of game time (times the speeds) and fires the events
    /// crossed. Update calls it with Time::DeltaTime; tools and tests may call it directly.
    void Advance(float seconds);

    void Update() override;

private:
    struct Playback {
        const AnimatorState* state = nullptr;
        const AnimationClip* clip = nullptr;  // null for an empty state
        double normalizedTime = 0.0;
        std::uint64_t serial = 0;  // tells restarts of the same state apart
    };
    struct Layer {
        Playback current;
        Playback next;  // the cross-fade target while inTransition
        bool inTransition = false;
        double transitionSeconds = 0.0;
        double transitionElapsed = 0.0;
        Playback& Heading() { return inTransition ? next : current; }
    };
    struct ParameterValue {
        int nameHash = 0;
        AnimatorControllerParameterType type{};
        float value = 0.0f;  // bools as 0 / 1
    };

    const AnimatorController* Definition() const;
    Playback Begin(const AnimatorState& state, double normalizedTime);
    const AnimationClip* ClipOf(const AnimatorState& state) const;
    static double ClipLength(const Playback& playback);
    float SpeedMultiplier(const AnimatorState& state) const;
    /// Finds the layer (resolving -1) and the state; logs and returns null when there is none.
    const AnimatorState* Resolve(int stateHash, std::string_view stateName, int& layer,
                                 std::string_view caller) const;
    void PlayState(int stateHash, std::string_view stateName, int layer, float normalizedTime);
    enum class DurationUnit : std::uint8_t { CurrentClipLengths, Seconds };
    void StartCrossFade(int stateHash, std::string_view stateName, double duration, DurationUnit unit,
                        int layer, float normalizedTime);
    /// Index into _parameters; -1, with a warning, when there is no such parameter of that type.
    int FindParameter(int nameHash, std::string_view name, AnimatorControllerParameterType type,
                      std::string_view caller) const;
    float ReadParameter(int nameHash, std::string_view name, AnimatorControllerParameterType type,
                        std::string_view caller) const;
    void WriteParameter(int nameHash, std::string_view name, AnimatorControllerParameterType type,
                        float value, std::string_view caller);
    AnimatorStateInfo InfoOf(const Playback& playback) const;
    /// False when an event handler swapped the controller or disabled this animator.
    bool AdvanceLayer(std::size_t layerIndex, double seconds);
    bool FireEvents(std::size_t layerIndex, double from, double to);
    void Dispatch(const AnimationEvent& event, const AnimatorState& state);

    std::shared_ptr<const RuntimeAnimatorController> _controller;
    std::vector<Layer> _layers;
    std::vector<ParameterValue> _parameters;
    float _speed = 1.0f;
    std::uint64_t _nextSerial = 1;
    std::uint64_t _controllerGeneration = 0;
};

constexpr int Animator::StringToHash(std::string_view name) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : name) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return static_cast<int>(~crc);
}

}  // namespace Engine
