#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace Engine;

namespace {

// Counts contact callbacks, as game components that listen to contacts would receive them.
class Listener : public Behaviour {
public:
    void OnTriggerEnter(Collider&) override { ++calls; }
    void OnTriggerStay(Collider&) override { ++calls; }
    void OnTriggerExit(Collider&) override { ++calls; }
    void OnCollisionEnter(Collider&) override { ++calls; }
    void OnCollisionStay(Collider&) override { ++calls; }
    void OnCollisionExit(Collider&) override { ++calls; }
    static inline long calls = 0;
};

// A battle crowd: 300 bullets (moving trigger spheres, no rigid body) and 100 units (solid push
// spheres on floating dynamic bodies) on a 16 x 16 stretch of lane, all moved before each step.
void BM_PhysicsStep(benchmark::State& state) {
    FacadeReset::ResetAll();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-8.0f, 8.0f), step(-0.1f, 0.1f);
    std::vector<Transform*> movers;
    const auto add = [&](bool trigger, float radius) {
        GameObject& object = GameObject::Create(trigger ? "bullet" : "unit");
        object.GetTransform().SetPosition({across(random), 0.5f, across(random)});
        auto& collider = object.AddComponent<SphereCollider>();
        collider.SetRadius(radius);
        collider.SetIsTrigger(trigger);
        if (!trigger) {
            auto& body = object.AddComponent<Rigidbody>();
            body.SetUseGravity(false);
            body.SetFreezeRotation(true);
        }
        object.AddComponent<Listener>();
        movers.push_back(&object.GetTransform());
    };
    for (int i = 0; i < 300; ++i)
        add(true, 0.25f);
    for (int i = 0; i < 100; ++i)
        add(false, 0.5f);
    Physics::Step(1.0f / 60.0f);  // builds the Bullet objects

    long contacts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (Transform* transform : movers)
            transform->Translate({step(random), 0.0f, step(random)});
        state.ResumeTiming();
        Physics::Step(1.0f / 60.0f);
        contacts += Physics::ContactCount();
    }
    state.counters["contacts"] =
        benchmark::Counter(static_cast<double>(contacts), benchmark::Counter::kAvgIterations);
    state.counters["callbacks"] =
        benchmark::Counter(static_cast<double>(Listener::calls), benchmark::Counter::kAvgIterations);
    FacadeReset::ResetAll();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
