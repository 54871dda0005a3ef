/*
 * Answers clip lookups from its own replacements first and passes misses on to the base, so with
 * nested override sets the outermost replacement wins and a name that no set replaces reaches the
 * plain controller underneath.
 */
#include "engine/animation/AnimatorOverrideController.h"

#include <utility>

namespace Engine {

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> base)
    : _base(std::move(base)) {}

AnimatorOverrideController& AnimatorOverrideController::SetClip(std::string originalClipName,
                                                                AnimationClip replacement) {
    _overrides.insert_or_assign(std::move(originalClipName), std::move(replacement).Prepared());
    return *this;
}

const AnimationClip* AnimatorOverrideController::FindClip(std::string_view clipName) const {
    const auto found = _overrides.find(clipName);
    return found != _overrides.end() ? &found->second : _base->FindClip(clipName);
}

}  // namespace Engine
