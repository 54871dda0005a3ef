/*
 * Poses a skin by adding curve offsets to the rest pose of its parts. SkinPoseSet holds the curves
 * by clip name; SkinPosePlayer resolves them once into part indices and curve pointers, then each
 * LateUpdate clears the offsets, sums those of every layer's clip and writes rest plus offset to
 * the transforms. The set has to be filled before a player binds to it, since the player keeps
 * pointers into it.
 */
#include "content/battle/SkinPose.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/io/Log.h"

namespace Content::Battle {

// A second call with the same name replaces the earlier tracks.
void SkinPoseSet::Add(std::string clipName, std::vector<PoseTrack> tracks) {
    _clips[std::move(clipName)] = std::move(tracks);
}

// The pointer stays good until that clip is added again or the set is destroyed.
const std::vector<PoseTrack>* SkinPoseSet::Find(std::string_view clipName) const {
    const auto found = _clips.find(clipName);
    return found == _clips.end() ? nullptr : &found->second;
}

SkinPosePlayer::SkinPosePlayer(std::shared_ptr<const SkinPoseSet> poses) : _poses(std::move(poses)) {}

void SkinPosePlayer::Start() {
    Bind();
}

void SkinPosePlayer::LateUpdate() {
    ApplyPose();
}

void SkinPosePlayer::Bind() {
    // Binding must happen once and before any pose is written, because it records the parts'
    // current transforms as their rest pose.
    if (_bound) return;
    _bound = true;
    _animator = GetGameObject().GetComponent<Engine::Animator>();
    if (!_poses) return;
    Engine::Transform& skin = GetTransform();
    // Maps a part's path to its index in _parts, so that tracks from different clips share one
    // entry and one rest pose. Indices are kept instead of pointers because _parts may move its
    // elements as it grows.
    std::map<std::string, std::size_t, std::less<>> partIndex;
    for (const auto& [clipName, tracks] : _poses->Clips()) {
        BoundClip& bound = _boundClips[clipName];
        for (const PoseTrack& track : tracks) {
            auto found = partIndex.find(track.part);
            if (found == partIndex.end()) {
                Engine::Transform* part = skin.Find(track.part);
                if (!part) {
                    Engine::Log::Warning("SkinPosePlayer: '" + GetGameObject().Name() + "' has no part '" +
                                         track.part + "' for clip '" + clipName + "'");
                    continue;
                }
                found = partIndex.emplace(track.part, _parts.size()).first;
                _parts.push_back({part, part->LocalPosition(), part->LocalRotation(), part->LocalScale()});
            }
            // The curve stays in the pose set, which _poses keeps alive.
            bound.tracks.push_back({found->second, track.channel, &track.curve});
        }
    }
}

// Looks the clip up only when the layer's state changes; a state without motion is remembered as
// null too. ApplyPose must have sized _layerCache first.
const SkinPosePlayer::BoundClip* SkinPosePlayer::ClipForState(int layer, int stateHash) {
    LayerCache& cache = _layerCache[static_cast<std::size_t>(layer)];
    if (cache.stateHash == stateHash) return cache.clip;
    cache.stateHash = stateHash;
    cache.clip = nullptr;
    const auto& controller = _animator->Controller();
    const Engine::AnimatorState* state = controller->Definition().FindState(layer, stateHash);
    if (!state) return nullptr;
    // Through the controller's clip lookup, so an override set's clip brings its own motion.
    const Engine::AnimationClip* clip = controller->FindClip(state->clipName);
    const auto found =
        _boundClips.find(clip ? std::string_view(clip->name) : std::string_view(state->clipName));
    if (found != _boundClips.end()) cache.clip = &found->second;
    return cache.clip;
}

void SkinPosePlayer::Accumulate(const BoundClip& clip, float normalizedTime, bool loop) {
    // A looping clip keeps the fraction, so 2.25 becomes 0.25; other clips stop at 1 and hold
    // their last pose.
    const float t = loop ? normalizedTime - std::floor(normalizedTime) : std::min(normalizedTime, 1.0f);
    for (const BoundTrack& track : clip.tracks) {
        Part& part = _parts[track.part];
        const float value = track.curve->Evaluate(t);
        switch (track.channel) {
            case PoseChannel::PositionX:
                part.offsetPosition.x += value;
                break;
            case PoseChannel::PositionY:
                part.offsetPosition.y += value;
                break;
            case PoseChannel::PositionZ:
                part.offsetPosition.z += value;
                break;
            case PoseChannel::RotationX:
                part.offsetEuler.x += value;
                break;
            case PoseChannel::RotationY:
                part.offsetEuler.y += value;
                break;
            case PoseChannel::RotationZ:
                part.offsetEuler.z += value;
                break;
            case PoseChannel::Scale:
                // Scale offsets add up before the 1 is applied: 0.15 and 0.1 together give a
                // factor of 1.25.
                part.offsetScale += value;
                break;
        }
    }
}

void SkinPosePlayer::ApplyPose() {
    // Lets ApplyPose be called before Start has run.
    Bind();
    if (!_animator || !_animator->Controller() || _parts.empty()) return;
    const int layers = _animator->LayerCount();
    // A new controller (an override set swapped in) may play other clips under the same states.
    if (_cachedController != _animator->Controller().get() ||
        _layerCache.size() != static_cast<std::size_t>(layers)) {
        _cachedController = _animator->Controller().get();
        _layerCache.assign(static_cast<std::size_t>(layers), {});
    }
    // Every layer adds to the offsets, so last frame's sums must go first.
    for (Part& part : _parts) {
        part.offsetPosition = Engine::Vector3(0.0f);
        part.offsetEuler = Engine::Vector3(0.0f);
        part.offsetScale = 0.0f;
    }
    for (int layer = 0; layer < layers; ++layer) {
        // During a transition the pose comes from the next state alone; the two states are not
        // blended.
        const Engine::AnimatorStateInfo info = _animator->IsInTransition(layer)
                                                   ? _animator->GetNextAnimatorStateInfo(layer)
                                                   : _animator->GetCurrentAnimatorStateInfo(layer);
        if (const BoundClip* clip = ClipForState(layer, info.ShortNameHash()))
            Accumulate(*clip, info.NormalizedTime(), info.Loop());
    }
    // Every bound part is written, even one that no current clip moves, which brings it back to
    // rest. Starting from the rest values keeps offsets from piling up over frames. The rotation
    // offset is multiplied on the right, so it turns about the part's own rest axes.
    for (Part& part : _parts) {
        part.transform->SetLocalPosition(part.restPosition + part.offsetPosition);
        part.transform->SetLocalRotation(part.restRotation * Engine::EulerToQuaternion(part.offsetEuler));
        part.transform->SetLocalScale(part.restScale * (1.0f + part.offsetScale));
    }
}

}  // namespace Content::Battle
