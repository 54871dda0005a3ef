/*
 * Drives each layer's playing state over time and hands the events it crosses to the object's
 * components. SetController and Rebind set up the layers and parameter values from the
 * controller's definition; Play and CrossFade change a layer's playbacks at once; Advance then
 * moves their normalized times layer by layer and fires events for the state each layer heads to.
 * Handlers may call back into the animator in the middle of an advance, so two counters tell the
 * event loop when to stop: a serial marks each started playback, and the controller generation
 * marks swaps and rebinds.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/io/Log.h"

namespace Engine {

namespace {
constexpr auto Float = AnimatorControllerParameterType::Float;
constexpr auto Bool = AnimatorControllerParameterType::Bool;

// Start times that are not a time (NaN, or below the clip's start) play from the start.
double StartTime(float normalizedTime) {
    // KeepTime is negative infinity, so it ends up here as 0 too.
    return normalizedTime >= 0.0f ? static_cast<double>(normalizedTime) : 0.0;
}

std::string Label(int hash, std::string_view name) {
    if (name.empty()) return std::to_string(hash);
    std::string quoted;  // built by appends: GCC 12 misreports "'" + name + "'" under -O3 (-Wrestrict)
    quoted.append(1, '\'').append(name).append(1, '\'');
    return quoted;
}
}  // namespace

Animator::Animator(std::shared_ptr<const RuntimeAnimatorController> controller) {
    SetController(std::move(controller));
}

Animator::~Animator() = default;

const AnimatorController* Animator::Definition() const {
    return _controller ? &_controller->Definition() : nullptr;
}

void Animator::SetController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    const AnimatorController* before = Definition();
    _controller = std::move(controller);
    // Counted even when the definition stays the same: the clips may change, so FireEvents must
    // stop walking the old clip's events.
    ++_controllerGeneration;
    if (Definition() == nullptr || Definition() != before) {
        Rebind();
        return;
    }
    // The states belong to the shared definition and stay valid, so only the clips are looked up
    // again. Times are normalized, so a state halfway through its old clip goes on halfway through
    // the new one.
    for (Layer& layer : _layers) {
        for (Playback* playback : {&layer.current, &layer.next}) {
            if (playback->state != nullptr) playback->clip = ClipOf(*playback->state);
        }
    }
}

void Animator::Rebind() {
    ++_controllerGeneration;
    _layers.clear();
    _parameters.clear();
    const AnimatorController* definition = Definition();
    if (definition == nullptr) return;
    for (const AnimatorControllerLayer& source : definition->Layers()) {
        // A layer without states still gets an entry, so indices match the definition's; its null
        // state makes AdvanceLayer skip it.
        Layer layer;
        if (!source.states.empty())
            layer.current = Begin(source.states[static_cast<std::size_t>(source.defaultState)], 0.0);
        _layers.push_back(layer);
    }
    for (const AnimatorControllerParameter& parameter : definition->Parameters()) {
        const bool isBool = parameter.type == AnimatorControllerParameterType::Bool;
        _parameters.push_back({parameter.nameHash, parameter.type,
                               isBool ? (parameter.defaultBool ? 1.0f : 0.0f) : parameter.defaultFloat});
    }
}

Animator::Playback Animator::Begin(const AnimatorState& state, double normalizedTime) {
    return Playback{&state, ClipOf(state), normalizedTime, _nextSerial++};
}

const AnimationClip* Animator::ClipOf(const AnimatorState& state) const {
    return state.clipName.empty() ? nullptr : _controller->FindClip(state.clipName);
}

// A state without a clip counts as one second long, so its normalized time still advances.
// AdvanceLayer divides by the result, so a clip's length must be above zero.
double Animator::ClipLength(const Playback& playback) {
    return playback.clip != nullptr ? playback.clip->length : 1.0;
}

float Animator::SpeedMultiplier(const AnimatorState& state) const {
    if (state.speedParameterHash == 0) return 1.0f;
    for (const ParameterValue& parameter : _parameters) {
        if (parameter.nameHash == state.speedParameterHash && parameter.type == Float) return parameter.value;
    }
    return 1.0f;  // a speed parameter the controller lacks changes nothing
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    return Definition() != nullptr ? Definition()->GetLayerIndex(layerName) : -1;
}

bool Animator::HasState(int layer, int stateHash) const {
    return Definition() != nullptr && Definition()->FindState(layer, stateHash) != nullptr;
}

// A negative layer is replaced, through the reference, by the first layer holding the state.
// Callers index _layers with it unchecked, so a non-null result has to go with a valid layer.
const AnimatorState* Animator::Resolve(int stateHash, std::string_view stateName, int& layer,
                                       std::string_view caller) const {
    const AnimatorController* definition = Definition();
    if (definition == nullptr) {
        Log::Warning("Animator." + std::string(caller) + ": '" + Name() + "' has no animator controller");
        return nullptr;
    }
    for (int i = 0; layer < 0 && i < LayerCount(); ++i) {
        if (definition->FindState(i, stateHash) != nullptr) layer = i;
    }
    const AnimatorState* state = definition->FindState(layer, stateHash);
    if (state == nullptr) {
        Log::Warning("Animator." + std::string(caller) + ": state " + Label(stateHash, stateName) +
                     " could not be found on layer " + std::to_string(layer) + " of '" + Name() + "'");
    }
    return state;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    PlayState(StringToHash(stateName), stateName, layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    PlayState(stateHash, {}, layer, normalizedTime);
}

// KeepTime on the state the layer already heads to changes neither its time nor its serial, so its
// events carry on. During a fade from A to B, playing B ends the fade with B at its present time,
// while playing A restarts A from 0.
void Animator::PlayState(int stateHash, std::string_view stateName, int layer, float normalizedTime) {
    const AnimatorState* state = Resolve(stateHash, stateName, layer, "Play");
    if (state == nullptr) return;
    Layer& target = _layers[static_cast<std::size_t>(layer)];
    if (normalizedTime == KeepTime && target.Heading().state == state) {
        target.current = target.Heading();
    } else {
        target.current = Begin(*state, StartTime(normalizedTime));
    }
    // Cleared last, because Heading() reads it to choose between current and next.
    target.inTransition = false;
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTime) {
    StartCrossFade(StringToHash(stateName), stateName, normalizedTransitionDuration,
                   DurationUnit::CurrentClipLengths, layer, normalizedTime);
}

void Animator::CrossFade(int stateHash, float normalizedTransitionDuration, int layer, float normalizedTime) {
    StartCrossFade(stateHash, {}, normalizedTransitionDuration, DurationUnit::CurrentClipLengths, layer,
                   normalizedTime);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float transitionSeconds, int layer,
                                    float normalizedTime) {
    StartCrossFade(StringToHash(stateName), stateName, transitionSeconds, DurationUnit::Seconds, layer,
                   normalizedTime);
}

void Animator::CrossFadeInFixedTime(int stateHash, float transitionSeconds, int layer, float normalizedTime) {
    StartCrossFade(stateHash, {}, transitionSeconds, DurationUnit::Seconds, layer, normalizedTime);
}

void Animator::StartCrossFade(int stateHash, std::string_view stateName, double duration, DurationUnit unit,
                              int layer, float normalizedTime) {
    const AnimatorState* state = Resolve(stateHash, stateName, layer, "CrossFade");
    if (state == nullptr) return;
    Layer& target = _layers[static_cast<std::size_t>(layer)];
    // An interrupted cross-fade blends on from the state it was heading to.
    target.current = target.Heading();
    // Measured on the state now in current, so this has to follow the assignment above: 0.25 of a
    // 2-second clip gives 0.5 seconds.
    const double seconds =
        unit == DurationUnit::CurrentClipLengths ? duration * ClipLength(target.current) : duration;
    Playback next = Begin(*state, StartTime(normalizedTime));
    // A zero, negative or NaN duration fails the test and switches at once.
    target.inTransition = seconds > 0.0;
    if (target.inTransition) {
        target.next = next;
        target.transitionSeconds = seconds;
        target.transitionElapsed = 0.0;
    } else {
        target.current = next;
    }
}

// The type is part of the match, so reading a bool through GetFloat warns and gives 0 even when
// the bool is stored as 1.
int Animator::FindParameter(int nameHash, std::string_view name, AnimatorControllerParameterType type,
                            std::string_view caller) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].nameHash == nameHash && _parameters[i].type == type) return static_cast<int>(i);
    }
    Log::Warning("Animator." + std::string(caller) + ": '" + Name() + "' has no " +
                 (type == Bool ? "bool" : "float") + " parameter " + Label(nameHash, name));
    return -1;
}

float Animator::ReadParameter(int nameHash, std::string_view name, AnimatorControllerParameterType type,
                              std::string_view caller) const {
    const int index = FindParameter(nameHash, name, type, caller);
    return index >= 0 ? _parameters[static_cast<std::size_t>(index)].value : 0.0f;
}

void Animator::WriteParameter(int nameHash, std::string_view name, AnimatorControllerParameterType type,
                              float value, std::string_view caller) {
    const int index = FindParameter(nameHash, name, type, caller);
    if (index >= 0) _parameters[static_cast<std::size_t>(index)].value = value;
}

float Animator::GetFloat(std::string_view name) const {
    return ReadParameter(StringToHash(name), name, Float, "GetFloat");
}
float Animator::GetFloat(int nameHash) const {
    return ReadParameter(nameHash, {}, Float, "GetFloat");
}
void Animator::SetFloat(std::string_view name, float value) {
    WriteParameter(StringToHash(name), name, Float, value, "SetFloat");
}
void Animator::SetFloat(int nameHash, float value) {
    WriteParameter(nameHash, {}, Float, value, "SetFloat");
}
bool Animator::GetBool(std::string_view name) const {
    return ReadParameter(StringToHash(name), name, Bool, "GetBool") != 0.0f;
}
bool Animator::GetBool(int nameHash) const {
    return ReadParameter(nameHash, {}, Bool, "GetBool") != 0.0f;
}
void Animator::SetBool(std::string_view name, bool value) {
    WriteParameter(StringToHash(name), name, Bool, value ? 1.0f : 0.0f, "SetBool");
}
void Animator::SetBool(int nameHash, bool value) {
    WriteParameter(nameHash, {}, Bool, value ? 1.0f : 0.0f, "SetBool");
}

AnimatorStateInfo Animator::InfoOf(const Playback& playback) const {
    if (playback.state == nullptr) return {};
    const AnimatorState& state = *playback.state;
    return AnimatorStateInfo(state.nameHash, state.fullPathHash, static_cast<float>(playback.normalizedTime),
                             static_cast<float>(ClipLength(playback)), state.speed, SpeedMultiplier(state),
                             playback.clip != nullptr && playback.clip->loop);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return InfoOf(_layers[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    // After a fade ends, next keeps its old contents, so inTransition decides whether it counts;
    // the call also checks the layer range.
    if (!IsInTransition(layer)) return {};
    return InfoOf(_layers[static_cast<std::size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && _layers[static_cast<std::size_t>(layer)].inTransition;
}

void Animator::Update() {
    Advance(Time::DeltaTime());
}

void Animator::Advance(float seconds) {
    const double scaled = static_cast<double>(seconds) * _speed;
    // The negated test makes NaN stop here along with zero and negative steps.
    if (!_controller || !(scaled > 0.0)) return;
    // Handlers may swap the controller; the clips being read stay alive until the advance ends.
    const std::shared_ptr<const RuntimeAnimatorController> keepAlive = _controller;
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        // False means that _layers may have been rebuilt or the animator disabled, so the
        // remaining layers skip this advance.
        if (!AdvanceLayer(i, scaled)) return;
    }
}

bool Animator::AdvanceLayer(std::size_t layerIndex, double seconds) {
    Layer& layer = _layers[layerIndex];
    if (layer.current.state == nullptr) return true;
    // Adds the step and returns the time before it. With 0.1 seconds, speed 2 and a 0.5-second
    // clip, the time grows by 0.1 * 2 / 0.5 = 0.4. It is not wrapped or capped at 1, because
    // FireEvents takes the pass number from its whole part.
    const auto step = [&](Playback& playback) {
        const double rate =
            std::max(0.0, static_cast<double>(playback.state->speed) * SpeedMultiplier(*playback.state));
        const double before = playback.normalizedTime;
        playback.normalizedTime += seconds * rate / ClipLength(playback);
        return before;
    };
    double from = step(layer.current);
    if (layer.inTransition) {
        // Both states advance during a fade, but replacing from leaves only the target's step to
        // fire events.
        from = step(layer.next);
        layer.transitionElapsed += seconds;
        if (layer.transitionElapsed >= layer.transitionSeconds) {
            // The copy keeps its serial and time, so from still belongs to what Heading() returns
            // below.
            layer.current = layer.next;
            layer.inTransition = false;
        }
    }
    return FireEvents(layerIndex, from, layer.Heading().normalizedTime);
}

// Walks the passes touched by the step. For a looping clip with events at 0.1 and 0.95, a step
// from 0.9 to 1.2 skips 0.1 and fires 0.95 in pass 0, then fires 0.1 in pass 1 as 1.1 and stops at
// 1.95.
bool Animator::FireEvents(std::size_t layerIndex, double from, double to) {
    // Taken as a copy, because a handler may overwrite or reallocate the layer while the loop
    // still reads it.
    const Playback playing = _layers[layerIndex].Heading();
    if (playing.clip == nullptr || playing.clip->events.empty() || !(to > from)) return true;
    const std::uint64_t generation = _controllerGeneration;
    // Without looping only pass 0 exists, so the loop does not run once from has reached 1.
    const double lastPass = playing.clip->loop ? std::floor(to) : 0.0;
    for (double pass = std::floor(from); pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : playing.clip->events) {
            const double at = pass + event.normalizedTime;
            if (at < from) continue;
            // Events are sorted by time, so the rest of this pass lies beyond the step too.
            if (at >= to) break;
            Dispatch(event, *playing.state);
            // Tested before _layers is indexed again, since a rebind may have left fewer layers.
            if (generation != _controllerGeneration || !IsActiveAndEnabled()) return false;
            // Another playback took over, which ends this layer's events but lets later layers
            // advance.
            if (_layers[layerIndex].Heading().serial != playing.serial) return true;
        }
    }
    return true;
}

void Animator::Dispatch(const AnimationEvent& event, const AnimatorState& state) {
    bool handled = false;
    // The call stands left of ||, so a receiver still gets the event after an earlier one has
    // handled it.
    for (AnimationEventReceiver* receiver : GetGameObject().GetComponents<AnimationEventReceiver>())
        handled = receiver->OnAnimationEvent(event) || handled;
    if (!handled) {
        Log::Warning("AnimationEvent '" + event.functionName + "' of state '" + state.name + "' on '" +
                     Name() + "' has no receiver");
    }
}

}  // namespace Engine
