#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/RuntimeAnimatorController.h"

namespace Engine {

/// A state of a controller layer: plays one clip at its own speed.
struct AnimatorState {
    std::string name;
    std::string clipName;  // empty, or a clip the controller lacks: an empty state of one second
    float speed = 1.0f;
    std::string speedParameter;  // float parameter that multiplies `speed`; empty for none
    int nameHash = 0;            // Animator::StringToHash(name)
    int fullPathHash = 0;        // Animator::StringToHash("<layer name>.<name>")
    int speedParameterHash = 0;  // 0 without a speed parameter
};

struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;  // index into states
};

enum class AnimatorControllerParameterType : std::uint8_t { Float, Bool };

struct AnimatorControllerParameter {
    std::string name;
    int nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    bool defaultBool = false;
};

/// Data of an animation controller as content code authors it: layers of states, the clips the
/// states play, and float and bool parameters with their defaults. States change only when game
/// code plays or cross-fades them; there are no automatic transitions.
class AnimatorController final : public RuntimeAnimatorController {
public:
    /// Adds a layer and returns its index.
    int AddLayer(std::string name);
    /// Adds a state; a layer's first state is its default until SetDefaultState. Errors (logged,
    /// nothing added): an unknown layer, a name the layer already has.
    AnimatorController& AddState(int layer, std::string name, std::string clipName, float speed = 1.0f,
                                 std::string speedParameter = {});
    /// Logs an error and keeps the old default when the layer or state is unknown.
    void SetDefaultState(int layer, std::string_view stateName);
    /// Adds or replaces the clip of that name (made ready through AnimationClip::Prepared).
    AnimatorController& AddClip(AnimationClip clip);
    /// Adds a parameter; a name already taken is logged as an error and ignored.
    AnimatorController& AddFloat(std::string name, float defaultValue = 0.0f);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);

    const std::vector<AnimatorControllerLayer>& Layers() const { return _layers; }
    const std::vector<AnimatorControllerParameter>& Parameters() const { return _parameters; }
    /// -1 when there is no layer of that name.
    int GetLayerIndex(std::string_view layerName) const;
    /// The state of `layer` whose name hash or full path hash is `stateHash`; null when none.
    const AnimatorState* FindState(int layer, int stateHash) const;
    const AnimatorControllerParameter* FindParameter(int nameHash) const;

    const AnimatorController& Definition() const override { return *this; }
    const AnimationClip* FindClip(std::string_view clipName) const override;

private:
    AnimatorController& AddParameter(AnimatorControllerParameter parameter);

    std::vector<AnimatorControllerLayer> _layers;
    std::vector<AnimatorControllerParameter> _parameters;
    std::map<std::string, AnimationClip, std::less<>> _clips;
};

}  // namespace Engine
