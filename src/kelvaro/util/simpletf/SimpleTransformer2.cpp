/*
 * Moves, turns and scales transforms over time towards poses that are looked up by key, using
 * coroutines started on this component. A keyed call first resolves its keys through hash tables,
 * then tests its preconditions, and starts a coroutine only when they all hold. The tables are
 * built from the two lists on first use and rebuilt on the next lookup after a list is replaced.
 * Pose changes follow an end pose that moves, whereas curved moves fix their points at the call. A
 * target that goes away midway ends its coroutine without the done callback.
 */
#include "kelvaro/util/simpletf/SimpleTransformer2.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/io/Log.h"
#include "kelvaro/util/simpletf/RotationBlend.h"

namespace Kelvaro::Util::SimpleTF {

using Engine::AnimationCurve;
using Engine::Quaternion;
using Engine::Ref;
using Engine::Routine;
using Engine::RoutineHandle;
using Engine::Transform;
using Engine::Vector3;
using EOption = SimpleTransformer2::EOption;
using DoneCallback = SimpleTransformer2::DoneCallback;

namespace {
// Masks an option before a tween starts: 9 becomes 1 and changes the position only, while 8
// becomes 0 and is refused.
constexpr int AllParts = 1 | 2 | 4;

// Both tables are filled and searched by this number instead of the text, so building and lookup
// must go through the same function.
std::size_t KeyHash(std::string_view key) {
    return std::hash<std::string_view>{}(key);
}

// A snapshot held by value, so a tween's start stays put while the transform it was read from
// moves. Position and rotation are world values and scale is local; PoseOf and Apply have to agree
// on that.
struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

Pose PoseOf(const Transform& transform) {
    return {transform.Position(), transform.Rotation(), transform.LocalScale()};
}

// t may lie outside 0 to 1 when the caller does not clamp it. Position and scale then run past the
// ends: from 0 to 10 at t = 1.2 gives 12.
Pose Blend(const Pose& from, const Pose& to, float t) {
    return {from.position + (to.position - from.position) * t, NormalizedBlend(from.rotation, to.rotation, t),
            from.scale + (to.scale - from.scale) * t};
}

// Each flag is tested separately, so parts that were not asked for keep their value. Option 5
// writes position and scale and leaves the rotation alone.
void Apply(Transform& target, int parts, const Pose& pose) {
    if ((parts & static_cast<int>(EOption::Position)) != 0) target.SetPosition(pose.position);
    if ((parts & static_cast<int>(EOption::Rotation)) != 0) target.SetRotation(pose.rotation);
    if ((parts & static_cast<int>(EOption::Scale)) != 0) target.SetLocalScale(pose.scale);
}

// One precondition of a tween: the message logged (after the call's prefix) when it fails.
struct Check {
    // True means the precondition is broken, the reverse of what Passes returns.
    bool failed;
    std::string message;
};

// Logs the first failed check, tells the caller's callback and reports false.
bool Passes(std::string_view prefix, std::initializer_list<Check> checks, const DoneCallback& doneCallback) {
    // The whole list is built before this loop starts, so each condition and message is evaluated
    // even if an earlier check fails; entries must therefore cope with null pointers and absent
    // keys. Their order decides which single message is logged.
    for (const Check& check : checks) {
        if (!check.failed) continue;
        Engine::Log::Error(std::string(prefix) + check.message);
        // Runs at once, so the callback fires before the starting call has returned its empty
        // handle.
        if (doneCallback) doneCallback();
        return false;
    }
    return true;
}

std::string WithKey(const char* message, std::string_view key) {
    return message + std::string(key);
}

// Each axis is drawn separately, so the offsets fill a cube around the point: range 4 gives -2 to
// 2 per axis. The braces fix the order of the draws as x, y, z.
Vector3 RandomOffset(float range) {
    const float half = range / 2.0f;
    return {Engine::Random::Range(-half, half), Engine::Random::Range(-half, half),
            Engine::Random::Range(-half, half)};
}

// The curve and callback are held by value because they must outlive the call that started the
// tween. The begin pose is a fixed copy, but the end is a reference that is read again on each
// pass.
Routine Co_Change(Ref<Transform> target, int parts, float duration, Pose begin, Ref<SimpleTransformInfo> end,
                  AnimationCurve curve, DoneCallback doneCallback, bool isClamped) {
    // A duration of zero or less skips the loop, and with it the division, and goes straight to
    // the end pose. With 2 seconds, a timer of 0.5 evaluates the curve at 0.25.
    for (double timer = 0.0; timer < duration; timer += Engine::Time::DeltaTime()) {
        // Tested after each wait, since either object can go away between frames.
        if (!target || !end) co_return;
        float a = curve.Evaluate(static_cast<float>(timer / duration));
        if (isClamped) a = std::clamp(a, 0.0f, 1.0f);
        Apply(*target, parts, Blend(begin, PoseOf(end->GetTransform()), a));
        co_await Engine::NextFrame();
    }
    if (!target || !end) co_return;
    // Written without the curve, because the last pass stops short of the full duration and the
    // curve need not finish at 1. The callback comes after it and so finds the target in its final
    // pose.
    Apply(*target, parts, PoseOf(end->GetTransform()));
    if (doneCallback) doneCallback();
}

// Relies on Shake having refused a count of zero or less, since the count is a divisor here.
Routine Co_Shake(Ref<Transform> target, float duration, int shakingCount, float maxRange, float rangeRatio,
                 bool toSmall) {
    // A duration of 1 with a count of 4 gives legs of 0.25 seconds; the return to the origin takes
    // one more such leg.
    const float interval = duration / static_cast<float>(shakingCount);
    float range = maxRange;
    // A growing shake begins at its small end: maxRange 8, ratio 0.5 and count 3 start at 1, so
    // the random legs reach 1, 2 and 4. With toSmall the same numbers give 8, 4 and 2.
    for (int i = 0; !toSmall && i < shakingCount; ++i)
        range *= rangeRatio;
    // Goals are measured from this one point; measuring from the current position would let the
    // shake wander off.
    const Vector3 origin = target->Position();
    for (int leg = 0; leg <= shakingCount; ++leg) {
        const Vector3 start = target->Position();
        Vector3 end = origin;
        if (leg < shakingCount) {
            // Turning about the y axis alone keeps the goal at the origin's height.
            const Quaternion turn =
                Engine::EulerToQuaternion({0.0f, Engine::Random::Range(0.0f, 360.0f), 0.0f});
            end = origin + range * (turn * Engine::Axis::Forward);
        }
        // Time restarts at 0 for each leg, so what the last frame overshot is not carried over. A
        // finished leg breaks out without waiting, and the next one begins in the same frame.
        for (double elapsed = 0.0;; elapsed += Engine::Time::DeltaTime()) {
            if (!target) co_return;
            // The interval test avoids a division by zero: a shake of zero duration runs through
            // its legs in one go and ends at the origin. The clamp keeps a slow frame from passing
            // the goal.
            const float fraction =
                interval > 0.0f ? std::clamp(static_cast<float>(elapsed / interval), 0.0f, 1.0f) : 1.0f;
            target->SetPosition(start + (end - start) * fraction);
            if (fraction >= 1.0f) break;
            co_await Engine::NextFrame();
        }
        range = toSmall ? range * rangeRatio : range / rangeRatio;
    }
}

Routine Co_Bezier(Ref<Transform> target, bool onPhysicsStep, float duration, Vector3 start, Vector3 middle,
                  Vector3 end, AnimationCurve curve, DoneCallback doneCallback) {
    for (double timer = 0.0; timer < duration;
         timer += onPhysicsStep ? Engine::Time::FixedDeltaTime() : Engine::Time::DeltaTime()) {
        if (!target) co_return;
        // Not clamped, so a curve that leaves 0 to 1 carries the target beyond the ends of the
        // path.
        const float delta = curve.Evaluate(static_cast<float>(timer / duration));
        target->SetPosition(SimpleTransformer2::LerpBezier(start, middle, end, delta));
        // The wait must match the clock that advances the timer; frame waits combined with physics
        // step times would change how long the move lasts.
        co_await (onPhysicsStep ? Engine::WaitForFixedUpdate() : Engine::NextFrame());
    }
    if (!target) co_return;
    // Lands exactly on the end point, whatever the curve's last value is.
    target->SetPosition(end);
    if (doneCallback) doneCallback();
}
}  // namespace

void SimpleTransformer2::SetInfos(std::vector<Ref<SimpleTransformInfo>> infos) {
    _infos = std::move(infos);
    _initedSet = false;
}

// Pointers from GetCurve lead into the list replaced here, so they must not be kept across this
// call. Running tweens hold their own copy of the curve.
void SimpleTransformer2::SetCurves(std::vector<CurveInfo> curves) {
    _curves = std::move(curves);
    _initedSet = false;
}

// Costs only a flag test once built, which lets the lookups call it each time and work even before
// Start.
void SimpleTransformer2::InitSet() {
    if (_initedSet) return;
    _initedSet = true;
    _infoSet.clear();
    _curveSet.clear();
    for (const Ref<SimpleTransformInfo>& info : _infos) {
        // Empty references are skipped, and of two poses with the same key the later one wins.
        if (info) _infoSet[KeyHash(info->Key())] = info;
    }
    for (std::size_t i = 0; i < _curves.size(); ++i)
        _curveSet[KeyHash(_curves[i].Key)] = i;
}

SimpleTransformInfo* SimpleTransformer2::FindInfo(std::string_view key) {
    InitSet();
    if (key.empty()) return nullptr;
    const auto found = _infoSet.find(KeyHash(key));
    return found == _infoSet.end() ? nullptr : found->second.Get();
}

Transform* SimpleTransformer2::GetTransform(std::string_view key) {
    SimpleTransformInfo* info = FindInfo(key);
    return info != nullptr ? &info->GetTransform() : nullptr;
}

// A pose at the origin gives the same zero as an unknown key; GetTransform tells them apart.
Vector3 SimpleTransformer2::GetPosition(std::string_view key) {
    const Transform* pose = GetTransform(key);
    return pose != nullptr ? pose->Position() : Vector3(0.0f);
}

Vector3 SimpleTransformer2::GetRotation(std::string_view key) {
    const Transform* pose = GetTransform(key);
    return pose != nullptr ? pose->EulerAngles() : Vector3(0.0f);
}

Vector3 SimpleTransformer2::GetScale(std::string_view key) {
    const Transform* pose = GetTransform(key);
    return pose != nullptr ? pose->LocalScale() : Vector3(0.0f);
}

const AnimationCurve* SimpleTransformer2::GetCurve(std::string_view key) {
    InitSet();
    if (key.empty()) return nullptr;
    const auto found = _curveSet.find(KeyHash(key));
    return found == _curveSet.end() ? nullptr : &_curves[found->second].Curve;
}

// Failures are only logged, as there is no callback to tell. An option without a known flag passes
// the checks and changes nothing.
void SimpleTransformer2::ChangeImmediate(Transform* target, EOption option, std::string_view endKey) {
    const SimpleTransformInfo* end = FindInfo(endKey);
    if (!Passes("[SimpleTransformer2.ChangeImmediate] ",
                {{target == nullptr, "타겟을 찾을 수 없습니다."},
                 {endKey.empty(), "변경할 정보의 키가 없습니다."},
                 {end == nullptr, WithKey("해당 키의 정보를 찾을 수 없습니다. key: ", endKey)}},
                {}))
        return;
    Apply(*target, static_cast<int>(option), PoseOf(end->GetTransform()));
}

RoutineHandle SimpleTransformer2::Change(Transform* target, EOption option, float duration,
                                         std::string_view endKey, std::string_view curveKey,
                                         DoneCallback doneCallback, bool isClamped) {
    return StartChange(target, option, duration, std::nullopt, endKey, curveKey, std::move(doneCallback),
                       isClamped);
}

RoutineHandle SimpleTransformer2::Change(Transform* target, EOption option, float duration,
                                         std::string_view beginKey, std::string_view endKey,
                                         std::string_view curveKey, DoneCallback doneCallback,
                                         bool isClamped) {
    return StartChange(target, option, duration, beginKey, endKey, curveKey, std::move(doneCallback),
                       isClamped);
}

RoutineHandle SimpleTransformer2::StartChange(Transform* target, EOption option, float duration,
                                              std::optional<std::string_view> beginKey,
                                              std::string_view endKey, std::string_view curveKey,
                                              DoneCallback doneCallback, bool isClamped) {
    // An absent begin key means starting from the target itself, while one that is given but empty
    // is an error. The checks below keep the two cases apart.
    SimpleTransformInfo* begin = beginKey ? FindInfo(*beginKey) : nullptr;
    SimpleTransformInfo* end = FindInfo(endKey);
    const AnimationCurve* curve = GetCurve(curveKey);
    const int parts = static_cast<int>(option) & AllParts;
    if (!Passes("[SimpleTransformer2.Change] ",
                {{target == nullptr, "타겟을 찾을 수 없습니다."},
                 {beginKey && beginKey->empty(), "시작 정보의 키가 없습니다."},
                 {endKey.empty(), "끝 정보의 키가 없습니다."},
                 {curveKey.empty(), "커브 정보의 키가 없습니다."},
                 {beginKey && begin == nullptr,
                  WithKey("시작 정보를 찾을 수 없습니다. key: ", beginKey.value_or(""))},
                 {end == nullptr, WithKey("끝 정보를 찾을 수 없습니다. key: ", endKey)},
                 {curve == nullptr, WithKey("커브 정보를 찾을 수 없습니다. key: ", curveKey)},
                 {parts == 0,
                  "해당 옵션을 실행할 수 없습니다. option: " + std::to_string(static_cast<int>(option))}},
                doneCallback))
        return {};
    // Read now rather than in the coroutine, so later moves of the begin pose do not shift the
    // start. Past the checks, a null begin can only mean that no key was given.
    const Pose from = PoseOf(begin != nullptr ? begin->GetTransform() : *target);
    return StartCoroutine(
        Co_Change(target, parts, duration, from, end, *curve, std::move(doneCallback), isClamped));
}

RoutineHandle SimpleTransformer2::Shake(Transform* target, float duration, int shakingCount, float maxRange,
                                        float rangeRatio, bool toSmall) {
    // Refused without a log line, unlike the keyed calls.
    if (shakingCount <= 0 || target == nullptr) return {};
    return StartCoroutine(Co_Shake(target, duration, shakingCount, maxRange, rangeRatio, toSmall));
}

RoutineHandle SimpleTransformer2::ChangePositionBezier(Transform* target, EUpdateOption updateOption,
                                                       float duration, std::string_view middleKey,
                                                       std::string_view endKey, std::string_view curveKey,
                                                       DoneCallback doneCallback) {
    return StartBezier(target, updateOption, duration, middleKey, std::nullopt, endKey, std::nullopt,
                       curveKey, std::move(doneCallback));
}

RoutineHandle SimpleTransformer2::ChangeRangePositionBezier(Transform* target, EUpdateOption updateOption,
                                                            float duration, std::string_view middleKey,
                                                            float middleRange, std::string_view endKey,
                                                            float endRange, std::string_view curveKey,
                                                            DoneCallback doneCallback) {
    return StartBezier(target, updateOption, duration, middleKey, middleRange, endKey, endRange, curveKey,
                       std::move(doneCallback));
}

RoutineHandle SimpleTransformer2::StartBezier(Transform* target, EUpdateOption updateOption, float duration,
                                              std::string_view middleKey, std::optional<float> middleRange,
                                              std::string_view endKey, std::optional<float> endRange,
                                              std::string_view curveKey, DoneCallback doneCallback) {
    const SimpleTransformInfo* middle = FindInfo(middleKey);
    const SimpleTransformInfo* end = FindInfo(endKey);
    const AnimationCurve* curve = GetCurve(curveKey);
    if (!Passes("[SimpleTransformer2.ChangeBezier] ",
                {{target == nullptr, "타겟을 찾을 수 없습니다."},
                 {middleKey.empty(), "중간 정보의 키가 없습니다."},
                 {endKey.empty(), "끝 정보의 키가 없습니다."},
                 {curveKey.empty(), "커브 정보의 키가 없습니다."},
                 {middle == nullptr, WithKey("중간 정보를 찾을 수 없습니다. key: ", middleKey)},
                 {end == nullptr, WithKey("끝 정보를 찾을 수 없습니다. key: ", endKey)},
                 {curve == nullptr, WithKey("커브 정보를 찾을 수 없습니다. key: ", curveKey)}},
                doneCallback))
        return {};
    // The points are settled here once, so poses that move later do not bend a path already under
    // way. Random numbers are drawn only when a range was given, first for the middle and then for
    // the end.
    Vector3 middlePoint = middle->GetTransform().Position();
    if (middleRange) middlePoint += RandomOffset(*middleRange);
    Vector3 endPoint = end->GetTransform().Position();
    if (endRange) endPoint += RandomOffset(*endRange);
    return StartCoroutine(Co_Bezier(target, updateOption == EUpdateOption::FixedUpdate, duration,
                                    target->Position(), middlePoint, endPoint, *curve,
                                    std::move(doneCallback)));
}

// The weights add up to 1, and the path is pulled towards the middle point without having to touch
// it: at delta 0.5 they are 0.25, 0.5 and 0.25, so 0, 10, 0 gives 5.
Vector3 SimpleTransformer2::LerpBezier(const Vector3& start, const Vector3& middle, const Vector3& end,
                                       float delta) {
    const float rest = 1.0f - delta;
    return rest * rest * start + 2.0f * rest * delta * middle + delta * delta * end;
}

}  // namespace Kelvaro::Util::SimpleTF
