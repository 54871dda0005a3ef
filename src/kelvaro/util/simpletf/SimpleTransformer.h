#pragma once

#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationCurve.h"
#include "kelvaro/util/simpletf/CurveInfo.h"
#include "kelvaro/util/simpletf/SimpleTransformInfo.h"

namespace Kelvaro::Util::SimpleTF {

/// Moves, turns and scales one target between named poses, at once or over time along a named
/// curve. Position, rotation and scale are three channels: a new timed change on a channel stops
/// the one running there; different channels run side by side.
class SimpleTransformer : public Engine::Behaviour {
public:
    /// The object moved; set in the editor (content code).
    void SetTarget(Engine::Transform* target) { _target = target; }
    Engine::Transform* Target() const { return _target.Get(); }
    void SetInfos(std::vector<Engine::Ref<SimpleTransformInfo>> infos) { _infos = std::move(infos); }
    void SetCurves(std::vector<CurveInfo> curves) { _curves = std::move(curves); }

    /// The first pose / curve with this key; null when none.
    SimpleTransformInfo* GetInfo(std::string_view key) const;
    const Engine::AnimationCurve* GetCurve(std::string_view key) const;

    // Copy one value of the pose onto the target now.
    void ChangePositionImmediate(std::string_view key);
    void ChangeLocalPositionImmediate(std::string_view key);
    void ChangeRotationImmediate(std::string_view key);
    void ChangeLocalRotationImmediate(std::string_view key);
    void ChangeLocalScaleImmediate(std::string_view key);

    /// After `delay` seconds, blends the value from where the target is to the pose over
    /// `duration` seconds of game time, following the curve clamped to [0, 1]; ends exactly on
    /// the pose.
    void ChangePosition(std::string_view infoKey, std::string_view curveKey, float delay, float duration);
    void ChangeLocalPosition(std::string_view infoKey, std::string_view curveKey, float delay,
                             float duration);
    void ChangeRotation(std::string_view infoKey, std::string_view curveKey, float delay, float duration);
    void ChangeLocalRotation(std::string_view infoKey, std::string_view curveKey, float delay,
                             float duration);
    void ChangeLocalScale(std::string_view infoKey, std::string_view curveKey, float delay, float duration);

    /// Reads and writes one value of a transform.
    template <typename Value>
    struct Access {
        Value (*read)(const Engine::Transform&);
        void (*write)(Engine::Transform&, const Value&);
    };

private:
    /// The pose for `key`; null, with the call's error logged, without a target or such a pose.
    SimpleTransformInfo* TargetAndPose(std::string_view call, std::string_view key) const;
    template <typename Value>
    void Immediate(std::string_view call, std::string_view key, Access<Value> access);
    template <typename Value>
    void StartChange(std::string_view call, Engine::RoutineHandle& channel, std::string_view infoKey,
                     std::string_view curveKey, float delay, float duration, Access<Value> access);

    Engine::Ref<Engine::Transform> _target;
    std::vector<Engine::Ref<SimpleTransformInfo>> _infos;
    std::vector<CurveInfo> _curves;
    Engine::RoutineHandle _coChangePosition;
    Engine::RoutineHandle _coChangeRotataion;
    Engine::RoutineHandle _coChangeScale;
};

}  // namespace Kelvaro::Util::SimpleTF
