/*
 * Randomised check of contact reporting: 400 spheres are nudged for 40 steps, and the pairs
 * gathered from callbacks are compared with those found by measuring every pair of centres. In
 * each step the transforms move first, their centres are saved, physics runs, and only then are
 * the two sets built and compared. Touch sets carry over between steps, so one lost enter or exit
 * shows up as a difference.
 */
#include <random>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsTestObjects.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace Engine;

namespace {

using Pair = std::pair<int, int>;  // collider instance ids, lower first

// Keeps the set of colliders its object touches, from enter and exit callbacks alone.
class TouchSet : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { Enter(other); }
    void OnCollisionEnter(Collider& other) override { Enter(other); }
    void OnTriggerExit(Collider& other) override { Exit(other); }
    void OnCollisionExit(Collider& other) override { Exit(other); }

    std::set<int> touching;
    int mistakes = 0;  // an enter while touching, or an exit while not

private:
    // The set absorbs a repeated enter or a stray exit without trace, so the results of insert and
    // erase are counted to expose them.
    void Enter(Collider& other) { mistakes += touching.insert(other.GetInstanceID()).second ? 0 : 1; }
    void Exit(Collider& other) { mistakes += touching.erase(other.GetInstanceID()) == 1 ? 0 : 1; }
};

struct Body {
    GameObject* object;
    Collider* collider;
    TouchSet* touches;
    float radius;
    bool trigger;
};

// Bullets (triggers without rigid bodies) and units (solid spheres on floating dynamic bodies)
// wandering over a lane; every step the reported pairs must be exactly the geometric ones.
TEST(PhysicsCrossCheckTest, ReportedPairsEqualABruteForceSphereTest) {
    // The constant seed repeats the same draws on each run, so a failing step can be reproduced.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<float> across(-8.0f, 8.0f), height(0.0f, 2.0f), jitter(-0.3f, 0.3f);
    std::vector<Body> bodies;
    const auto add = [&](bool trigger, float radius) {
        // Braced lists evaluate left to right, which keeps the order of the random draws fixed.
        GameObject& object =
            PhysicsTest::MakeSphere("s", {across(random), height(random), across(random)}, radius, trigger);
        if (!trigger) {
            auto& body = object.AddComponent<Rigidbody>();
            body.SetUseGravity(false);
            body.SetFreezeRotation(true);
        }
        bodies.push_back(
            {&object, object.GetComponent<Collider>(), &object.AddComponent<TouchSet>(), radius, trigger});
    };
    // Radii run from 0.2 to 0.499 for triggers and from 0.3 to 0.597 for solid spheres, so reach
    // differs from pair to pair.
    for (int i = 0; i < 300; ++i)
        add(true, 0.2f + 0.001f * static_cast<float>(i));
    for (int i = 0; i < 100; ++i)
        add(false, 0.3f + 0.003f * static_cast<float>(i));

    std::size_t checkedPairs = 0;
    for (int step = 0; step < 40; ++step) {
        std::vector<Vector3> centers;
        for (const Body& body : bodies) {
            Transform& transform = body.object->GetTransform();
            transform.Translate({jitter(random), jitter(random) * 0.2f, jitter(random)});
            // Saved before the step because solving contacts moves the solid spheres, while the
            // reported pairs belong to the positions the step started from.
            centers.push_back(transform.Position());
        }
        Physics::Step(1.0f / 60.0f);

        std::set<Pair> expected;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            for (std::size_t j = i + 1; j < bodies.size(); ++j) {
                const bool trigger = bodies[i].trigger || bodies[j].trigger;
                // Solid pairs count as touching slightly before they meet, within the contact
                // offset; a pair with a trigger needs real overlap.
                const float reach =
                    bodies[i].radius + bodies[j].radius + (trigger ? 0.0f : Physics::ContactOffset);
                const Vector3 gap = centers[i] - centers[j];
                // Equality counts as apart, so surfaces that merely meet make no pair. Comparing
                // squares avoids a root.
                if (glm::dot(gap, gap) >= reach * reach) continue;
                const int a = bodies[i].collider->GetInstanceID();
                const int b = bodies[j].collider->GetInstanceID();
                expected.insert({std::min(a, b), std::max(a, b)});
            }
        }
        std::set<Pair> reported;
        int mistakes = 0;
        for (const Body& body : bodies) {
            mistakes += body.touches->mistakes;
            const int self = body.collider->GetInstanceID();
            // Both sides name the same pair; putting the lower id first folds them into one entry.
            for (int other : body.touches->touching)
                reported.insert({std::min(self, other), std::max(self, other)});
        }
        // Stops at the first bad step, since a wrong touch set would spoil the later ones too.
        ASSERT_EQ(mistakes, 0) << "step " << step;
        ASSERT_EQ(reported, expected) << "step " << step;
        EXPECT_EQ(Physics::ContactCount(), static_cast<int>(expected.size()));
        checkedPairs += expected.size();
    }
    // Requires more than 2000 pairs in total, an average above 50 a step, so that nearly empty
    // sets cannot pass.
    EXPECT_GT(checkedPairs, 40u * 50u) << "the crowd is dense enough to test something";
}

}  // namespace
