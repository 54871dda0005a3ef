#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/RuntimeAnimatorController.h"

namespace Engine {

/// An override set: plays the states of a base controller with some of its clips replaced (a
/// weapon's own attack animations, for instance). Clips are matched by the name the base's states
/// use; everything else comes from the base.
class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
    /// `base` must not be null; it may itself be an override set.
    explicit AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> base);

    /// Plays `replacement` (its own name, length, loop flag and events) wherever the base plays
    /// the clip named `originalClipName`.
    AnimatorOverrideController& SetClip(std::string originalClipName, AnimationClip replacement);

    const std::shared_ptr<const RuntimeAnimatorController>& Base() const { return _base; }

    const AnimatorController& Definition() const override { return _base->Definition(); }
    const AnimationClip* FindClip(std::string_view clipName) const override;

private:
    std::shared_ptr<const RuntimeAnimatorController> _base;
    std::map<std::string, AnimationClip, std::less<>> _overrides;
};

}  // namespace Engine
