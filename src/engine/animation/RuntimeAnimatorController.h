#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class AnimatorController;
struct AnimationClip;

/// What an Animator plays: a controller's layers, states and parameters, with the clips that its
/// states name (possibly replaced by an override set). Immutable once shared with an animator.
/// Controllers are registered under resource paths ("Animations/Units/Player") by content code.
class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;

    /// The controller that defines layers, states and parameters (itself for a plain controller).
    virtual const AnimatorController& Definition() const = 0;

    /// The clip played where a state names `clipName`, after overrides; null when there is none.
    virtual const AnimationClip* FindClip(std::string_view clipName) const = 0;

    /// Registers or replaces the controller at `path`.
    static void Register(std::string path, std::shared_ptr<const RuntimeAnimatorController> controller);
    /// The controller at `path`; null, with an error logged, for an unknown path.
    static std::shared_ptr<const RuntimeAnimatorController> Load(std::string_view path);
    static void Reset();

protected:
    RuntimeAnimatorController() = default;
    RuntimeAnimatorController(const RuntimeAnimatorController&) = default;
    RuntimeAnimatorController& operator=(const RuntimeAnimatorController&) = default;
};

}  // namespace Engine
