#include <array>
#include <random>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsTestObjects.h"
#include "engine/FacadeReset.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace Engine;

namespace {

enum Heard { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
using Callback = std::tuple<Heard, int, int>;  // what, the hearing collider's object, the other
using Step = std::vector<Callback>;

class Recorder : public Behaviour {
public:
    explicit Recorder(Step*& step) : _step(step) {}
    void OnTriggerEnter(Collider& other) override { Note(TriggerEnter, other); }
    void OnTriggerStay(Collider& other) override { Note(TriggerStay, other); }
    void OnTriggerExit(Collider& other) override { Note(TriggerExit, other); }
    void OnCollisionEnter(Collider& other) override { Note(CollisionEnter, other); }
    void OnCollisionStay(Collider& other) override { Note(CollisionStay, other); }
    void OnCollisionExit(Collider& other) override { Note(CollisionExit, other); }

private:
    void Note(Heard what, Collider& other) {
        _step->emplace_back(what, GetGameObject().GetInstanceID(), other.GetInstanceID());
    }
    Step*& _step;
};

constexpr int Ground = 1, Ally = 2, Enemy = 3, AllyShot = 4, EnemyShot = 5, Item = 6;

// The game's layer matrix, but for the drops, which here meet the ground alone. A drop that leans
// on an ally and the ground at once is solved by Bullet's solver in the order of its contact
// manifolds, which follows the order of its pair cache, and that order is not the same with the
// triggers in the cache as without: the drop would end a hair elsewhere and the runs part for a
// reason that is not what this test looks at. (The triggers take no part in solving.)
void MeetLikeTheGame() {
    const int layers[] = {0, Ground, Ally, Enemy, AllyShot, EnemyShot, Item};
    for (const int a : layers)
        for (const int b : layers)
            if (a != 0 || b != 0) Physics::IgnoreLayerCollision(a, b, true);
    const std::pair<int, int> meet[] = {{Ally, Ally},      {Ally, Enemy},   {Enemy, Enemy},
                                        {Ally, Ground},    {Enemy, Ground}, {AllyShot, Enemy},
                                        {EnemyShot, Ally}, {Item, Ground}};
    for (const auto& [a, b] : meet)
        Physics::IgnoreLayerCollision(a, b, false);
}

struct Mover {
    GameObject* object;
    Rigidbody* kinematic;  // units move through it; shots through their transforms
    Vector3 velocity;
};

// A crowd like the crowded stage's, moved by a script that does not listen to contacts, so both
// runs move alike: sixty units (kinematic bodies with a solid push sphere and a trigger hit
// sphere), three hundred shots (trigger spheres and turned boxes, no body) that fly, leave the
// lane and come back from the pool, twenty drops (dynamic bodies that fall on the ground, with
// a pick-up trigger), the ground, and a blast too big for the grid's cells now and then. Returns
// the callbacks of each step in the order they were heard.
std::vector<Step> RunCrowd(TriggerPairs source) {
    FacadeReset::ResetAll();  // a fresh world: the same instance ids in both runs
    MeetLikeTheGame();
    PhysicsWorld::SetTriggerPairs(source);
    std::vector<Step> steps(1);
    Step* now = &steps.back();
    std::mt19937 random(5);
    std::uniform_real_distribution<float> across(-6.0f, 6.0f), along(0.0f, 40.0f), unit(-1.0f, 1.0f);
    const auto record = [&](GameObject& object) { object.AddComponent<Recorder>(now); };

    GameObject& ground = PhysicsTest::MakeBox("ground", {0.0f, -0.5f, 20.0f}, {14.0f, 1.0f, 60.0f});
    ground.SetLayer(Ground);
    record(ground);

    std::vector<Mover> units, shots;
    for (int i = 0; i < 60; ++i) {
        GameObject& object = PhysicsTest::MakeSphere("unit", {across(random), 0.0f, along(random)}, 0.5f);
        object.GetComponent<SphereCollider>()->SetCenter({0.0f, 0.5f, 0.0f});
        auto& hit = object.AddComponent<SphereCollider>();
        hit.SetIsTrigger(true);
        hit.SetRadius(0.6f);
        hit.SetCenter({0.0f, 0.7f, 0.0f});
        auto& body = object.AddComponent<Rigidbody>();
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        object.SetLayer(i < 10 ? Ally : Enemy);
        record(object);
        units.push_back({&object, &body, Vector3(unit(random), 0.0f, unit(random)) * 2.0f});
    }
    for (int i = 0; i < 300; ++i) {
        const Vector3 start{across(random), 0.7f, along(random)};
        GameObject& object =
            i % 3 == 0 ? PhysicsTest::MakeBox("shot", start, {0.3f, 0.4f, 1.2f}, true)
                       : PhysicsTest::MakeSphere("shot", start, 0.15f + 0.002f * static_cast<float>(i), true);
        object.GetTransform().SetEulerAngles({0.0f, 360.0f * unit(random), 0.0f});
        object.SetLayer(i % 4 == 0 ? EnemyShot : AllyShot);
        record(object);
        shots.push_back({&object, nullptr, object.GetTransform().Forward() * 12.0f});
    }
    for (int i = 0; i < 20; ++i) {
        GameObject& object = PhysicsTest::MakeSphere(
            "drop", {across(random), 1.0f + 3.0f * (unit(random) + 1.0f), along(random)}, 0.15f);
        object.GetComponent<SphereCollider>()->SetCenter({0.0f, 0.15f, 0.0f});
        auto& pickUp = object.AddComponent<SphereCollider>();
        pickUp.SetIsTrigger(true);
        pickUp.SetRadius(0.7f);
        object.AddComponent<Rigidbody>().SetFreezeRotation(true);
        object.SetLayer(Item);
        record(object);
    }
    GameObject& blast = PhysicsTest::MakeSphere("blast", {0.0f, 0.0f, 20.0f}, 9.0f, true);
    blast.SetLayer(AllyShot);
    record(blast);

    constexpr float dt = 1.0f / 60.0f;
    for (int step = 0; step < 240; ++step) {
        for (Mover& mover : units) {
            Transform& t = mover.object->GetTransform();
            Vector3 next = t.Position() + mover.velocity * dt;
            if (std::abs(next.x) > 6.5f) mover.velocity.x = -mover.velocity.x;
            if (next.z < 0.0f || next.z > 40.0f) mover.velocity.z = -mover.velocity.z;
            next = t.Position() + mover.velocity * dt;
            mover.kinematic->MovePosition(next);
        }
        for (std::size_t i = 0; i < shots.size(); ++i) {
            Mover& shot = shots[i];
            Transform& t = shot.object->GetTransform();
            t.Translate(shot.velocity * dt);
            const Vector3 at = t.Position();
            // Out of the lane: back to the pool, and out again from the other end a step later.
            if (shot.object->ActiveSelf() && (std::abs(at.x) > 8.0f || at.z < -2.0f || at.z > 42.0f)) {
                shot.object->SetActive(false);
            } else if (!shot.object->ActiveSelf()) {
                t.SetPosition({across(random), 0.7f, along(random)});
                shot.object->SetActive(true);
            }
        }
        // A unit changes sides for a while; the blast goes off now and then.
        if (step % 50 == 10) units[static_cast<std::size_t>(step % 60)].object->SetLayer(Ally);
        if (step % 50 == 30) units[static_cast<std::size_t>((step - 20) % 60)].object->SetLayer(Enemy);
        blast.SetActive(step % 40 < 3);
        Physics::Step(dt);
        steps.emplace_back();
        now = &steps.back();
    }
    steps.pop_back();
    return steps;
}

// The grid must hand the contact tracker exactly the trigger pairs the Bullet broadphase did:
// the same callbacks, in the same order, step by step, over a moving crowd.
TEST(TriggerGridTest, ContactsBegunStayedAndEndedMatchTheBroadphaseStepByStep) {
    const std::vector<Step> broadphase = RunCrowd(TriggerPairs::Broadphase);
    const std::vector<Step> grid = RunCrowd(TriggerPairs::Grid);
    ASSERT_EQ(grid.size(), broadphase.size());
    std::array<int, 6> totals{};
    for (std::size_t step = 0; step < grid.size(); ++step) {
        std::array<int, 6> counts{}, expected{};
        for (const Callback& callback : grid[step])
            ++counts[static_cast<std::size_t>(std::get<0>(callback))];
        for (const Callback& callback : broadphase[step])
            ++expected[static_cast<std::size_t>(std::get<0>(callback))];
        // Counts first, so a failure reads as a row of the table: what began, stayed, ended.
        ASSERT_EQ(counts, expected) << "step " << step
                                    << " (trigger enter, stay, exit; collision enter, stay, exit)";
        ASSERT_EQ(grid[step], broadphase[step]) << "step " << step << ": same counts, other pairs or order";
        for (std::size_t i = 0; i < totals.size(); ++i)
            totals[i] += counts[i];
    }
    // A crowd that really churns: every kind of callback heard many times.
    EXPECT_GT(totals[TriggerEnter], 500);
    EXPECT_GT(totals[TriggerStay], 5000);
    EXPECT_GT(totals[TriggerExit], 500);
    EXPECT_GT(totals[CollisionEnter], 10);
    EXPECT_GT(totals[CollisionStay], 100);
}

}  // namespace
