#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/MathTypes.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationCurve.h"
#include "kelvaro/util/simpletf/CurveInfo.h"
#include "kelvaro/util/simpletf/SimpleTransformInfo.h"

namespace Kelvaro::Util::SimpleTF {

/// Tweens any target between named poses: position, rotation and scale chosen by flags, a
/// follow-the-moving-pose blend, a horizontal shake and a curved (quadratic Bezier) move.
/// Every tween runs as a timed routine of this component and calls its done callback at the
/// end, and also when it cannot start (after logging why).
class SimpleTransformer2 : public Engine::Behaviour {
public:
    enum class EOption : int { Position = 1, Rotation = 2, Scale = 4 };
    enum class EUpdateOption : int {
        Update = 0,       // advance every frame by the frame time
        FixedUpdate = 1,  // advance every physics step by the physics step time
    };
    using DoneCallback = std::function<void()>;

    using Component::GetTransform;

    void SetInfos(std::vector<Engine::Ref<SimpleTransformInfo>> infos);
    void SetCurves(std::vector<CurveInfo> curves);

    /// Builds the key tables once; Start and every call below run it.
    void InitSet();
    void Start() override { InitSet(); }

    /// The pose's transform; null for an empty or unknown key.
    Engine::Transform* GetTransform(std::string_view key);
    /// World position, world rotation as Euler degrees, local scale; zero for an unknown key.
    Engine::Vector3 GetPosition(std::string_view key);
    Engine::Vector3 GetRotation(std::string_view key);
    Engine::Vector3 GetScale(std::string_view key);
    const Engine::AnimationCurve* GetCurve(std::string_view key);

    /// Copies the flagged parts of the pose (world position, world rotation, local scale) now.
    void ChangeImmediate(Engine::Transform* target, EOption option, std::string_view endKey);
    /// Blends the flagged parts from the target's values (or the begin pose's) to the end pose,
    /// read again every frame, over `duration` seconds along the curve (clamped to [0, 1] when
    /// `isClamped`). Duration 0 lands at once. An invalid handle when it does not start.
    Engine::RoutineHandle Change(Engine::Transform* target, EOption option, float duration,
                                 std::string_view endKey, std::string_view curveKey,
                                 DoneCallback doneCallback = {}, bool isClamped = true);
    Engine::RoutineHandle Change(Engine::Transform* target, EOption option, float duration,
                                 std::string_view beginKey, std::string_view endKey,
                                 std::string_view curveKey, DoneCallback doneCallback = {},
                                 bool isClamped = true);

    /// shakingCount + 1 straight legs of duration / shakingCount seconds around the start point,
    /// the last one back to it; each leg's range changes by `rangeRatio` (see the source).
    Engine::RoutineHandle Shake(Engine::Transform* target, float duration, int shakingCount, float maxRange,
                                float rangeRatio, bool toSmall);

    /// Moves along the quadratic Bezier from the target's position through the middle pose's
    /// control point to the end pose.
    Engine::RoutineHandle ChangePositionBezier(Engine::Transform* target, EUpdateOption updateOption,
                                               float duration, std::string_view middleKey,
                                               std::string_view endKey, std::string_view curveKey,
                                               DoneCallback doneCallback = {});
    /// As ChangePositionBezier, with the middle and end points moved by a random offset of up to
    /// half the range on each axis.
    Engine::RoutineHandle ChangeRangePositionBezier(Engine::Transform* target, EUpdateOption updateOption,
                                                    float duration, std::string_view middleKey,
                                                    float middleRange, std::string_view endKey,
                                                    float endRange, std::string_view curveKey,
                                                    DoneCallback doneCallback = {});

    /// (1 - delta)^2 start + 2 (1 - delta) delta middle + delta^2 end.
    static Engine::Vector3 LerpBezier(const Engine::Vector3& start, const Engine::Vector3& middle,
                                      const Engine::Vector3& end, float delta);

private:
    SimpleTransformInfo* FindInfo(std::string_view key);
    Engine::RoutineHandle StartChange(Engine::Transform* target, EOption option, float duration,
                                      std::optional<std::string_view> beginKey, std::string_view endKey,
                                      std::string_view curveKey, DoneCallback doneCallback, bool isClamped);
    Engine::RoutineHandle StartBezier(Engine::Transform* target, EUpdateOption updateOption, float duration,
                                      std::string_view middleKey, std::optional<float> middleRange,
                                      std::string_view endKey, std::optional<float> endRange,
                                      std::string_view curveKey, DoneCallback doneCallback);

    std::vector<Engine::Ref<SimpleTransformInfo>> _infos;
    std::vector<CurveInfo> _curves;
    bool _initedSet = false;
    std::unordered_map<std::size_t, Engine::Ref<SimpleTransformInfo>> _infoSet;
    std::unordered_map<std::size_t, std::size_t> _curveSet;  // key hash -> index into _curves
};

constexpr SimpleTransformer2::EOption operator|(SimpleTransformer2::EOption a,
                                                SimpleTransformer2::EOption b) {
    return static_cast<SimpleTransformer2::EOption>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace Kelvaro::Util::SimpleTF
