#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "support/FrameFixture.h"

namespace AnimatorTesting {

// Records the events it receives; "Unknown" is a name it does not handle.
class Catcher : public Engine::Behaviour, public Engine::AnimationEventReceiver {
public:
    struct Fired {
        std::string name;
        int intParameter;
        float stateTime;  // normalized time of the layer-1 state when the event arrived
    };

    bool OnAnimationEvent(const Engine::AnimationEvent& event) override {
        if (event.functionName == "Unknown") return false;
        const auto* animator = GetGameObject().GetComponent<Engine::Animator>();
        fired.push_back({event.functionName, event.intParameter,
                         animator->GetCurrentAnimatorStateInfo(1).NormalizedTime()});
        if (onEvent) onEvent(event);
        return true;
    }

    int Count(const std::string& name) const {
        int count = 0;
        for (const Fired& entry : fired)
            count += entry.name == name ? 1 : 0;
        return count;
    }

    std::vector<Fired> fired;
    std::function<void(const Engine::AnimationEvent&)> onEvent;
};

// Layer 0 "Base Layer": Idle (1 s loop), Move (0.5 s loop, speed from "MoveSpeed").
// Layer 1 "State": Empty (no clip), Attack (0.5 s, "Fire" at 0.5 and "EndSkill" at 1),
// Spin (1 s loop, "Tick" at 0.25), Fast (Spin at state speed 2).
inline std::shared_ptr<Engine::AnimatorController> MakeUnitController() {
    using Engine::AnimationEvent;
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddClip({"Idle", 1.0f, true, {}})
        .AddClip({"Run", 0.5f, true, {}})
        .AddClip({"Attack",
                  0.5f,
                  false,
                  {AnimationEvent{1.0f, "EndSkill", 0.0f, 0, ""}, AnimationEvent{0.5f, "Fire", 0.0f, 1, ""}}})
        .AddClip({"Spin", 1.0f, true, {AnimationEvent{0.25f, "Tick", 0.0f, 0, ""}}})
        .AddFloat("MoveSpeed", 1.0f)
        .AddBool("IsOpen", false);
    const int base = controller->AddLayer("Base Layer");
    controller->AddState(base, "Idle", "Idle").AddState(base, "Move", "Run", 1.0f, "MoveSpeed");
    const int state = controller->AddLayer("State");
    controller->AddState(state, "Empty", "")
        .AddState(state, "Attack", "Attack")
        .AddState(state, "Spin", "Spin")
        .AddState(state, "Fast", "Spin", 2.0f);
    return controller;
}

class AnimatorFixture : public TestSupport::FrameFixture {
protected:
    void SetUp() override { MakeUnit(MakeUnitController()); }

    // A fresh unit object; the previous one is destroyed so that it logs nothing more.
    void MakeUnit(std::shared_ptr<const Engine::RuntimeAnimatorController> controller) {
        if (animator != nullptr) Engine::DestroyImmediate(&animator->GetGameObject());
        Engine::GameObject& object = Engine::GameObject::Create("unit");
        animator = &object.AddComponent<Engine::Animator>(std::move(controller));
        catcher = &object.AddComponent<Catcher>();
    }

    float StateTime(int layer) const { return animator->GetCurrentAnimatorStateInfo(layer).NormalizedTime(); }

    Engine::Animator* animator = nullptr;
    Catcher* catcher = nullptr;
};

}  // namespace AnimatorTesting
