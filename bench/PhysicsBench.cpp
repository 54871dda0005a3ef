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

constexpr float ArenaHalfWidth = 8.0f;
constexpr int SettleSteps = 1200;

// Folds a coordinate that left the arena back in, as a wall would bounce it.
float Bounce(float value) {
    if (value > ArenaHalfWidth) return 2.0f * ArenaHalfWidth - value;
    if (value < -ArenaHalfWidth) return -2.0f * ArenaHalfWidth - value;
    return value;
}

// A battle crowd: 300 bullets (moving trigger spheres, no rigid body) and 100 units (solid push
// spheres on floating dynamic bodies) on a 16 x 16 stretch of lane, all moved before each step.
// The walls keep the crowd as dense as it starts, so every step meets about as many contacts and
// repetitions measure the same work; the counters start from zero in each repetition.
void BM_PhysicsStep(benchmark::State& state) {
    FacadeReset::ResetAll();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-ArenaHalfWidth, ArenaHalfWidth), step(-0.1f, 0.1f);
    std::vector<Transform*> movers;
    std::vector<Rigidbody*> bodies;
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
            bodies.push_back(&body);
        }
        object.AddComponent<Listener>();
        movers.push_back(&object.GetTransform());
    };
    for (int i = 0; i < 300; ++i)
        add(true, 0.25f);
    for (int i = 0; i < 100; ++i)
        add(false, 0.5f);
    const auto moveAll = [&] {
        for (Transform* transform : movers) {
            const Vector3 at = transform->Position();
            transform->SetPosition({Bounce(at.x + step(random)), at.y, Bounce(at.z + step(random))});
        }
        // The units walk where they are told: a push moves them once, it does not send them off.
        for (Rigidbody* body : bodies)
            body->SetVelocity(Vector3(0.0f));
    };
    // The crowd starts evenly spread; the first steps push the units apart and the contacts
    // settle at the count the measured steps then keep.
    for (int settle = 0; settle < SettleSteps; ++settle) {
        moveAll();
        Physics::Step(1.0f / 60.0f);
    }
    Listener::calls = 0;

    long contacts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        moveAll();
        state.ResumeTiming();
        Physics::Step(1.0f / 60.0f);
        contacts += Physics::ContactCount();
    }
    // Per step: the contact pairs, and the callbacks the components received.
    state.counters["contacts"] =
        benchmark::Counter(static_cast<double>(contacts), benchmark::Counter::kAvgIterations);
    state.counters["callbacks"] =
        benchmark::Counter(static_cast<double>(Listener::calls), benchmark::Counter::kAvgIterations);
    FacadeReset::ResetAll();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
