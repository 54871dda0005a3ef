#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/animation/AnimationCurve.h"

namespace Engine {
class Animator;
class RuntimeAnimatorController;
class Transform;
}  // namespace Engine

namespace Content::Battle {

enum class PoseChannel : std::uint8_t {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    Scale
};

/// One moving property of a body part over one pass of a clip: the curve runs over normalized
/// time 0..1 and gives an offset from the part's rest pose (units, degrees, or a scale factor
/// minus 1).
struct PoseTrack {
    std::string part;  // the part's path under the skin ("Hip/Arm_R")
    PoseChannel channel = PoseChannel::PositionY;
    Engine::AnimationCurve curve;
};

/// The part motion of every clip of one unit kind, found by clip name, so that an override set
/// that swaps a clip swaps its motion too.
class SkinPoseSet {
public:
    void Add(std::string clipName, std::vector<PoseTrack> tracks);
    /// Null for a clip without motion.
    const std::vector<PoseTrack>* Find(std::string_view clipName) const;
    const std::map<std::string, std::vector<PoseTrack>, std::less<>>& Clips() const { return _clips; }

private:
    std::map<std::string, std::vector<PoseTrack>, std::less<>> _clips;
};

/// Moves the body parts of a skin after its animator (on the same object) has advanced: the
/// clip each layer is heading to adds its offsets to the parts' rest poses, layer 0 first.
/// Parts are resolved once, at Start; a track naming a missing part is logged and skipped.
class SkinPosePlayer final : public Engine::Behaviour {
public:
    explicit SkinPosePlayer(std::shared_ptr<const SkinPoseSet> poses);

    void Start() override;
    void LateUpdate() override;

    /// Puts the parts in the pose of the animator's current states now.
    void ApplyPose();

private:
    struct Part {
        Engine::Transform* transform = nullptr;
        Engine::Vector3 restPosition{0.0f};
        Engine::Quaternion restRotation{1.0f, 0.0f, 0.0f, 0.0f};
        Engine::Vector3 restScale{1.0f};
        Engine::Vector3 offsetPosition{0.0f};
        Engine::Vector3 offsetEuler{0.0f};
        float offsetScale = 0.0f;
    };
    struct BoundTrack {
        std::size_t part = 0;
        PoseChannel channel = PoseChannel::PositionY;
        const Engine::AnimationCurve* curve = nullptr;
    };
    struct BoundClip {
        std::vector<BoundTrack> tracks;
    };
    struct LayerCache {
        int stateHash = 0;
        const BoundClip* clip = nullptr;
    };

    void Bind();
    const BoundClip* ClipForState(int layer, int stateHash);
    void Accumulate(const BoundClip& clip, float normalizedTime, bool loop);

    std::shared_ptr<const SkinPoseSet> _poses;
    Engine::Animator* _animator = nullptr;
    std::vector<Part> _parts;
    std::map<std::string, BoundClip, std::less<>> _boundClips;
    std::vector<LayerCache> _layerCache;
    const Engine::RuntimeAnimatorController* _cachedController = nullptr;  // the one _layerCache is for
    bool _bound = false;
};

}  // namespace Content::Battle
