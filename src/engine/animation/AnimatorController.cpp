/*
 * Holds an animation controller's content: layers with their states, a map of clips and a list of
 * parameters. Names are hashed with Animator::StringToHash as states and parameters are added, and
 * both are later found by hash in a linear scan, while clips are found by name. A layer has to
 * exist before states can be added to it, and a state before it can become the default. Clips may
 * be added before or after the states that use them, since a state stores just the clip's name.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/io/Log.h"

namespace Engine {

namespace {
// Comparing as int makes -1, which GetLayerIndex gives for an unknown name, fail the test instead
// of turning into a huge unsigned index.
bool ValidLayer(const std::vector<AnimatorControllerLayer>& layers, int layer) {
    return layer >= 0 && layer < static_cast<int>(layers.size());
}
}  // namespace

int AnimatorController::AddLayer(std::string name) {
    _layers.push_back(AnimatorControllerLayer{std::move(name), {}, 0});
    return static_cast<int>(_layers.size()) - 1;
}

AnimatorController& AnimatorController::AddState(int layer, std::string name, std::string clipName,
                                                 float speed, std::string speedParameter) {
    if (!ValidLayer(_layers, layer)) {
        Log::Error("AnimatorController.AddState: no layer " + std::to_string(layer) + " for state '" + name +
                   "'");
        return *this;
    }
    AnimatorControllerLayer& target = _layers[static_cast<std::size_t>(layer)];
    const int hash = Animator::StringToHash(name);
    if (FindState(layer, hash) != nullptr) {
        Log::Error("AnimatorController.AddState: layer '" + target.name + "' already has state '" + name +
                   "'");
        return *this;
    }
    AnimatorState state;
    state.nameHash = hash;
    // Both names are hashed before the strings are moved into the state. On layer "Base Layer",
    // state "Attack" gets the hash of "Base Layer.Attack" here.
    state.fullPathHash = Animator::StringToHash(target.name + "." + name);
    state.speedParameterHash = speedParameter.empty() ? 0 : Animator::StringToHash(speedParameter);
    state.name = std::move(name);
    state.clipName = std::move(clipName);
    state.speed = speed;
    state.speedParameter = std::move(speedParameter);
    target.states.push_back(std::move(state));
    return *this;
}

void AnimatorController::SetDefaultState(int layer, std::string_view stateName) {
    const AnimatorState* state = FindState(layer, Animator::StringToHash(stateName));
    if (state == nullptr) {
        Log::Error("AnimatorController.SetDefaultState: no state '" + std::string(stateName) + "' on layer " +
                   std::to_string(layer));
        return;
    }
    AnimatorControllerLayer& target = _layers[static_cast<std::size_t>(layer)];
    // FindState points into this layer's own vector, so the pointer difference is the index: the
    // third state gives 2. An index stays right when a later AddState reallocates the vector,
    // which a stored pointer would not.
    target.defaultState = static_cast<int>(state - target.states.data());
}

AnimatorController& AnimatorController::AddClip(AnimationClip clip) {
    // The key is copied out first because the clip itself is moved from in the next statement.
    std::string name = clip.name;
    _clips.insert_or_assign(std::move(name), std::move(clip).Prepared());
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string name, float defaultValue) {
    AnimatorControllerParameter parameter;
    parameter.name = std::move(name);
    parameter.defaultFloat = defaultValue;
    return AddParameter(std::move(parameter));
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    AnimatorControllerParameter parameter;
    parameter.name = std::move(name);
    parameter.type = AnimatorControllerParameterType::Bool;
    parameter.defaultBool = defaultValue;
    return AddParameter(std::move(parameter));
}

// Shared last step of AddFloat and AddBool. Both types live in one list, so a bool can't reuse the
// name of a float.
AnimatorController& AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
    parameter.nameHash = Animator::StringToHash(parameter.name);
    if (FindParameter(parameter.nameHash) != nullptr) {
        Log::Error("AnimatorController: parameter '" + parameter.name + "' already exists");
        return *this;
    }
    _parameters.push_back(std::move(parameter));
    return *this;
}

int AnimatorController::GetLayerIndex(std::string_view layerName) const {
    const auto found =
        std::find_if(_layers.begin(), _layers.end(),
                     [&](const AnimatorControllerLayer& layer) { return layer.name == layerName; });
    return found == _layers.end() ? -1 : static_cast<int>(found - _layers.begin());
}

// The returned pointer goes stale when AddState makes the layer's vector grow.
const AnimatorState* AnimatorController::FindState(int layer, int stateHash) const {
    if (!ValidLayer(_layers, layer)) return nullptr;
    for (const AnimatorState& state : _layers[static_cast<std::size_t>(layer)].states) {
        if (state.nameHash == stateHash || state.fullPathHash == stateHash) return &state;
    }
    return nullptr;
}

const AnimatorControllerParameter* AnimatorController::FindParameter(int nameHash) const {
    for (const AnimatorControllerParameter& parameter : _parameters) {
        if (parameter.nameHash == nameHash) return &parameter;
    }
    return nullptr;
}

const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
    const auto found = _clips.find(clipName);
    return found == _clips.end() ? nullptr : &found->second;
}

}  // namespace Engine
