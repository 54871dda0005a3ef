/*
 * Builds the small scene that the tween tests work on and offers helpers to compare vectors and
 * supply curves. SetUp first sets the frame and physics steps, then creates two pose objects, a
 * target under a shifted parent, and a host for the component being tested. A derived fixture
 * calls this SetUp before its own, then passes the poses and curves to its component and moves
 * time on through the inherited frame loop.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "kelvaro/util/simpletf/CurveInfo.h"
#include "kelvaro/util/simpletf/SimpleTransformInfo.h"
#include "support/FrameFixture.h"

namespace PoseTesting {

// The tolerance is absolute and applies to each axis separately, not to the distance between the
// points.
inline void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Frames of 1/64 s, so that tween times add up exactly; poses "A" and "B"; a target under a
// moved parent, so that world and local values differ.
class PoseFixture : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        // 1/64 is a power of two, so 32 frames sum to exactly 0.5 s and a tween's last frame can
        // be counted without rounding slack.
        _clock.SetStep(1.0 / 64.0);
        Engine::Time::SetFixedDeltaTime(1.0f / 64.0f);
        a = &MakePose("A", {1.0f, 2.0f, 3.0f}, {0.0f, 90.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
        b = &MakePose("B", {-4.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
        Engine::GameObject& parent = Engine::GameObject::Create("parent");
        parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
        target = &Engine::GameObject::Create("target", &parent.GetTransform()).GetTransform();
        host = &Engine::GameObject::Create("host");
    }

    Kelvaro::Util::SimpleTF::SimpleTransformInfo& MakePose(std::string key, Engine::Vector3 position,
                                                           Engine::Vector3 euler, Engine::Vector3 scale) {
        Engine::GameObject& object = Engine::GameObject::Create("pose " + key);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles(euler);
        object.GetTransform().SetLocalScale(scale);
        // The key is moved only here, after the object's name has been built from it.
        return object.AddComponent<Kelvaro::Util::SimpleTF::SimpleTransformInfo>(std::move(key));
    }

    std::vector<Engine::Ref<Kelvaro::Util::SimpleTF::SimpleTransformInfo>> Poses() const { return {a, b}; }

    // "linear": 0 to 1; "overshoot": 0 to 2 (so its clamp shows).
    static std::vector<Kelvaro::Util::SimpleTF::CurveInfo> Curves() {
        return {{"linear", Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)},
                {"overshoot", Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 2.0f)}};
    }

    // Plain pointers to objects made in SetUp; the fixture does not delete them.
    Kelvaro::Util::SimpleTF::SimpleTransformInfo* a = nullptr;
    Kelvaro::Util::SimpleTF::SimpleTransformInfo* b = nullptr;
    Engine::Transform* target = nullptr;
    Engine::GameObject* host = nullptr;
};

}  // namespace PoseTesting
