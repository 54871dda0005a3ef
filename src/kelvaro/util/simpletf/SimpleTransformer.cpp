/*
 * Copies a position, rotation or scale from a keyed pose to the target, in one step or through a
 * coroutine that blends over time. The public calls pick an Access pair for the value and pass it
 * to Immediate or StartChange. Both go through TargetAndPose, so a missing target or key is logged
 * and changes nothing. Timed calls keep their coroutine's handle in a channel member, which
 * StartChange stops before reuse and Co_Change clears when it ends.
 */
#include "kelvaro/util/simpletf/SimpleTransformer.h"

#include <algorithm>
#include <string>

#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/io/Log.h"
#include "kelvaro/util/simpletf/RotationBlend.h"

namespace Kelvaro::Util::SimpleTF {

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

namespace {
using Position = SimpleTransformer::Access<Vector3>;
using Rotation = SimpleTransformer::Access<Quaternion>;

// The lambdas capture nothing, which lets them convert to the plain function pointers in Access.
constexpr Position WorldPosition{[](const Transform& t) { return t.Position(); },
                                 [](Transform& t, const Vector3& v) { t.SetPosition(v); }};
// Local values are copied as they are: a pose at local (1, 0, 0) puts the target at (1, 0, 0)
// under its own parent.
constexpr Position LocalPosition{[](const Transform& t) { return t.LocalPosition(); },
                                 [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }};
constexpr Rotation WorldRotation{[](const Transform& t) { return t.Rotation(); },
                                 [](Transform& t, const Quaternion& q) { t.SetRotation(q); }};
constexpr Rotation LocalRotation{[](const Transform& t) { return t.LocalRotation(); },
                                 [](Transform& t, const Quaternion& q) { t.SetLocalRotation(q); }};
constexpr Position LocalScale{[](const Transform& t) { return t.LocalScale(); },
                              [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }};

// Overloaded with the quaternion version so that Co_Change picks by value type; from 2 to 6 at t
// 0.25 gives 3.
Vector3 Blend(const Vector3& from, const Vector3& to, float t) {
    return from + (to - from) * t;
}
Quaternion Blend(const Quaternion& from, const Quaternion& to, float t) {
    return NormalizedBlend(from, to, t);
}

std::string Prefix(std::string_view call) {
    return "[SimpleTF.SimpleTransformer." + std::string(call) + "] ";
}

// Begin and end are read once the delay is over, so a target moved meanwhile does not jump.
template <typename Value>
Engine::Routine Co_Change(Engine::Ref<Transform> target, Engine::Ref<SimpleTransformInfo> pose,
                          Engine::AnimationCurve curve, float delay, float duration,
                          SimpleTransformer::Access<Value> access, Engine::RoutineHandle* channel) {
    if (delay > 0.0f) co_await Engine::WaitForSeconds(delay);
    if (target && pose) {
        const Value begin = access.read(*target);
        const Value end = access.read(pose->GetTransform());
        // With a duration of 0.5 and frames of 0.2 the curve is read at 0, 0.4 and 0.8; the timer
        // then reaches 0.6 and the loop ends. A duration of 0 or less skips the loop and its
        // division. The target is tested after each wait, as it may be gone by then.
        for (double timer = 0.0; timer < duration && target; timer += Engine::Time::DeltaTime()) {
            const float a = std::clamp(curve.Evaluate(static_cast<float>(timer / duration)), 0.0f, 1.0f);
            access.write(*target, Blend(begin, end, a));
            co_await Engine::NextFrame();
        }
        // Written whatever the curve ends on, so a curve that stops short of 1 still lands on the
        // pose.
        if (target) access.write(*target, end);
    }
    *channel = {};
}
}  // namespace

SimpleTransformInfo* SimpleTransformer::GetInfo(std::string_view key) const {
    // Empty references are passed over.
    for (const Engine::Ref<SimpleTransformInfo>& info : _infos) {
        if (info && info->Key() == key) return info.Get();
    }
    return nullptr;
}

const Engine::AnimationCurve* SimpleTransformer::GetCurve(std::string_view key) const {
    const auto found =
        std::find_if(_curves.begin(), _curves.end(), [&](const CurveInfo& c) { return c.Key == key; });
    // Points into _curves, so it holds only until SetCurves replaces the list.
    return found == _curves.end() ? nullptr : &found->Curve;
}

SimpleTransformInfo* SimpleTransformer::TargetAndPose(std::string_view call, std::string_view key) const {
    // Tested first, so with target and pose both missing just the target is reported.
    if (!_target) {
        Engine::Log::Error(Prefix(call) + "타겟이 지정되지 않았습니다.");
        return nullptr;
    }
    SimpleTransformInfo* info = GetInfo(key);
    if (info == nullptr)
        Engine::Log::Error(Prefix(call) + "해당 키의 정보를 찾을 수 없습니다. key: " + std::string(key));
    return info;
}

template <typename Value>
void SimpleTransformer::Immediate(std::string_view call, std::string_view key, Access<Value> access) {
    if (const SimpleTransformInfo* info = TargetAndPose(call, key))
        access.write(*_target, access.read(info->GetTransform()));
}

template <typename Value>
void SimpleTransformer::StartChange(std::string_view call, Engine::RoutineHandle& channel,
                                    std::string_view infoKey, std::string_view curveKey, float delay,
                                    float duration, Access<Value> access) {
    SimpleTransformInfo* info = TargetAndPose(call, infoKey);
    if (info == nullptr) return;
    const Engine::AnimationCurve* curve = GetCurve(curveKey);
    if (curve == nullptr) {
        Engine::Log::Error(Prefix(call) + "해당 키의 커브를 찾을 수 없습니다. key: " + std::string(curveKey));
        return;
    }
    // Stopped only after the lookups have succeeded, so a call with a wrong key leaves the running
    // change alone. The new change begins from wherever the stopped one left the target.
    StopCoroutine(channel);
    // The coroutine holds the curve by value but the channel by address, a member of this object
    // that it clears at its end.
    channel = StartCoroutine(Co_Change<Value>(_target, info, *curve, delay, duration, access, &channel));
}

void SimpleTransformer::ChangePositionImmediate(std::string_view key) {
    Immediate("ChangePositionImmediate", key, WorldPosition);
}
void SimpleTransformer::ChangeLocalPositionImmediate(std::string_view key) {
    Immediate("ChangeLocalPositionImmediate", key, LocalPosition);
}
void SimpleTransformer::ChangeRotationImmediate(std::string_view key) {
    Immediate("ChangeRotationImmediate", key, WorldRotation);
}
void SimpleTransformer::ChangeLocalRotationImmediate(std::string_view key) {
    Immediate("ChangeLocalRotationImmediate", key, LocalRotation);
}
void SimpleTransformer::ChangeLocalScaleImmediate(std::string_view key) {
    Immediate("ChangeLocalScaleImmediate", key, LocalScale);
}

void SimpleTransformer::ChangePosition(std::string_view infoKey, std::string_view curveKey, float delay,
                                       float duration) {
    StartChange("ChangePosition", _coChangePosition, infoKey, curveKey, delay, duration, WorldPosition);
}
void SimpleTransformer::ChangeLocalPosition(std::string_view infoKey, std::string_view curveKey, float delay,
                                            float duration) {
    // Shares its channel with ChangePosition, since both write the target's place and would
    // otherwise overwrite each other.
    StartChange("ChangeLocalPosition", _coChangePosition, infoKey, curveKey, delay, duration, LocalPosition);
}
void SimpleTransformer::ChangeRotation(std::string_view infoKey, std::string_view curveKey, float delay,
                                       float duration) {
    StartChange("ChangeRotation", _coChangeRotataion, infoKey, curveKey, delay, duration, WorldRotation);
}
void SimpleTransformer::ChangeLocalRotation(std::string_view infoKey, std::string_view curveKey, float delay,
                                            float duration) {
    // A local turn likewise ends a world turn still under way, and the reverse.
    StartChange("ChangeLocalRotation", _coChangeRotataion, infoKey, curveKey, delay, duration, LocalRotation);
}
void SimpleTransformer::ChangeLocalScale(std::string_view infoKey, std::string_view curveKey, float delay,
                                         float duration) {
    StartChange("ChangeLocalScale", _coChangeScale, infoKey, curveKey, delay, duration, LocalScale);
}

}  // namespace Kelvaro::Util::SimpleTF
