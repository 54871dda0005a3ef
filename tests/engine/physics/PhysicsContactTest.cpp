#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsTestObjects.h"
#include "engine/FacadeReset.h"
#include "engine/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/FrameFixture.h"

using namespace Engine;
using PhysicsTest::ContactRecorder;
using PhysicsTest::MakeSphere;

namespace {

class PhysicsContactTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override { Time::SetFixedDeltaTime(1.0f / 60.0f); }  // one step per frame
    // For table cases: an empty world again.
    void Restart() {
        FacadeReset::ResetAll();
        SetUp();
        log.clear();
    }

    // Two unit spheres with recorders, "a" (the trigger, lower id) at x and "b" at the origin.
    void MakePair(float x) {
        _a = &MakeSphere("a", {x, 0, 0}, 0.5f, true);
        _a->AddComponent<ContactRecorder>(log);
        _b = &MakeSphere("b", {0, 0, 0}, 0.5f);
        _b->AddComponent<ContactRecorder>(log);
    }
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    GameObject* _a = nullptr;
    GameObject* _b = nullptr;
};

TEST_F(PhysicsContactTest, TriggerPassingThroughReportsEnterStayExitOverFrames) {
    MakePair(-1.5f);
    // a moves right by 0.5 a frame.
    const std::vector<std::pair<float, std::vector<std::string>>> frames = {
        {-1.5f, {}},
        {-1.0f, {}},  // surfaces meet: no overlap yet
        {-0.5f, {"a.TriggerEnter(b)", "b.TriggerEnter(a)"}},
        {0.0f, {"a.TriggerStay(b)", "b.TriggerStay(a)"}},
        {0.5f, {"a.TriggerStay(b)", "b.TriggerStay(a)"}},
        {1.0f, {"a.TriggerExit(b)", "b.TriggerExit(a)"}},
        {1.5f, {}},
    };
    for (const auto& [x, expected] : frames) {
        _a->GetTransform().SetPosition({x, 0, 0});
        RunFrame();
        EXPECT_EQ(Take(), expected) << "a at x = " << x;
    }
    EXPECT_EQ(Physics::ContactCount(), 0);
}

TEST_F(PhysicsContactTest, CallbacksFollowInstanceIdsAndReachEveryBehaviour) {
    // Created in reverse order of names so that ids, not names, decide.
    GameObject& high = MakeSphere("c", {0.2f, 0, 0}, 0.5f, true);
    GameObject& low = MakeSphere("b", {0, 0, 0}, 0.5f);
    GameObject& lowest = MakeSphere("a", {-0.2f, 0, 0}, 0.5f);
    for (GameObject* object : {&high, &low, &lowest}) {
        object->AddComponent<ContactRecorder>(log);
        object->AddComponent<ContactRecorder>(log);
    }
    RunFrame();
    // Pairs by (lower id, higher id): (c,b), (c,a); b and a are solid and static: no contact.
    EXPECT_EQ(Take(), (std::vector<std::string>{"c.TriggerEnter(b)", "c.TriggerEnter(b)", "b.TriggerEnter(c)",
                                                "b.TriggerEnter(c)", "c.TriggerEnter(a)", "c.TriggerEnter(a)",
                                                "a.TriggerEnter(c)", "a.TriggerEnter(c)"}));
}

TEST_F(PhysicsContactTest, CollisionMatrixDecidesWhichLayersMeet) {
    struct Case {
        int layerA, layerB;
        std::vector<std::pair<int, int>> ignored;
        bool touch;
    };
    const Case cases[] = {
        {0, 0, {}, true},        {3, 5, {}, true},
        {3, 5, {{3, 5}}, false}, {3, 5, {{5, 3}}, false},  // symmetric
        {3, 3, {{3, 3}}, false}, {3, 5, {{3, 3}, {5, 5}}, true},
        {4, 4, {{3, 4}}, true},
    };
    for (const Case& c : cases) {
        Restart();
        MakePair(0.0f);
        _a->SetLayer(c.layerA);
        _b->SetLayer(c.layerB);
        for (const auto& [x, y] : c.ignored)
            Physics::IgnoreLayerCollision(x, y);
        Physics::Step(0.02f);
        EXPECT_EQ(!Take().empty(), c.touch) << "layers " << c.layerA << " and " << c.layerB;
    }
}

TEST_F(PhysicsContactTest, MatrixAndLayerChangesWhileTouchingEndAndRestartContact) {
    MakePair(0.0f);
    Physics::Step(0.02f);
    Take();
    Physics::IgnoreLayerCollision(0, 0);
    Physics::Step(0.02f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.TriggerExit(b)", "b.TriggerExit(a)"}));
    Physics::Step(0.02f);
    EXPECT_TRUE(Take().empty());
    _a->SetLayer(7);
    Physics::Step(0.02f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.TriggerEnter(b)", "b.TriggerEnter(a)"}));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 0));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 7));
}

// Solid pairs whose layers do not meet are never made by the broadphase; once the layers meet
// (by the matrix or by moving either object to another layer) the pair must be found, also
// after the two have lain still for a while (a sleeping proxy is offered to the filter no more).
TEST_F(PhysicsContactTest, SolidPairKeptApartByLayersTouchesOnceTheLayersMeet) {
    struct Case {
        const char* change;
        void (*bringTogether)(GameObject& body, GameObject& wall);
    };
    const Case cases[] = {
        {"matrix", [](GameObject&, GameObject&) { Physics::IgnoreLayerCollision(3, 5, false); }},
        {"body's layer", [](GameObject& body, GameObject&) { body.SetLayer(4); }},
        {"static collider's layer", [](GameObject&, GameObject& wall) { wall.SetLayer(4); }},
    };
    for (const Case& c : cases) {
        Restart();
        GameObject& body = MakeSphere("body", {0.9f, 0, 0}, 0.5f);
        auto& rigidbody = body.AddComponent<Rigidbody>();
        rigidbody.SetUseGravity(false);
        body.AddComponent<ContactRecorder>(log);
        GameObject& wall = MakeSphere("wall", {0, 0, 0}, 0.5f);
        body.SetLayer(3);
        wall.SetLayer(5);
        Physics::IgnoreLayerCollision(3, 5);
        for (int step = 0; step < 150; ++step)  // longer than a body takes to fall asleep
            Physics::Step(0.02f);
        EXPECT_TRUE(Take().empty()) << c.change;
        c.bringTogether(body, wall);
        Physics::Step(0.02f);
        EXPECT_EQ(Take(), std::vector<std::string>{"body.CollisionEnter(wall)"}) << c.change;
    }
}

TEST_F(PhysicsContactTest, LeavingTheWorldEndsContactAtOnceAndSilencesThePair) {
    struct Case {
        const char* name;
        void (*leave)(GameObject&);
        void (*back)(GameObject&);
        std::vector<std::string> exits;  // delivered at the moment of leaving
    };
    const Case cases[] = {
        {"collider disabled",
         [](GameObject& o) { o.GetComponent<Collider>()->SetEnabled(false); },
         [](GameObject& o) { o.GetComponent<Collider>()->SetEnabled(true); },
         // The object stays active: its other behaviours hear the exit too.
         {"a.TriggerExit(b)", "b.TriggerExit(a)"}},
        {"object deactivated",
         [](GameObject& o) { o.SetActive(false); },
         [](GameObject& o) { o.SetActive(true); },
         {"b.TriggerExit(a)"}},
    };
    for (const Case& c : cases) {
        Restart();
        MakePair(0.0f);
        RunFrames(2);
        Take();
        c.leave(*_a);
        EXPECT_EQ(Take(), c.exits) << c.name;
        EXPECT_EQ(Physics::ContactCount(), 0) << c.name;
        RunFrames(3);
        EXPECT_TRUE(Take().empty()) << c.name;
        c.back(*_a);
        RunFrame();
        EXPECT_EQ(Take(), (std::vector<std::string>{"a.TriggerEnter(b)", "b.TriggerEnter(a)"})) << c.name;
    }
}

// Reads the other collider in every callback, so a dangling one shows under the sanitizers.
class Toucher : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { Touch(other); }
    void OnTriggerStay(Collider& other) override { Touch(other); }
    void OnTriggerExit(Collider& other) override { Touch(other); }
    void Touch(Collider& other) {
        names.push_back(other.GetGameObject().Name() + (other.IsInWorld() ? "+" : "-"));
    }
    std::vector<std::string> names;
};

TEST_F(PhysicsContactTest, DestroyedObjectEndsItsContactsWithoutDangling) {
    GameObject& doomed = MakeSphere("doomed", {0, 0, 0}, 0.5f, true);
    Toucher& witness = MakeSphere("witness", {0.3f, 0, 0}, 0.5f).AddComponent<Toucher>();
    RunFrames(2);
    EXPECT_EQ(witness.names, (std::vector<std::string>{"doomed+", "doomed+"}));
    Destroy(&doomed);
    RunFrame();  // its last stay, then the exit at the end of the frame, while it still exists
    EXPECT_EQ(witness.names, (std::vector<std::string>{"doomed+", "doomed+", "doomed+", "doomed-"}));
    RunFrames(2);
    EXPECT_EQ(witness.names.size(), 4u);
    EXPECT_EQ(Physics::ColliderCount(), 1);
}

// A pooled bullet: dies (deactivates) on its first hit, in the middle of a step's callbacks.
class Bullet : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override {
        hits.push_back(other.Name());
        GetGameObject().SetActive(false);
    }
    std::vector<std::string> hits;
};

TEST_F(PhysicsContactTest, ColliderLeavingDuringCallbacksGetsNoFurtherEventsThatStep) {
    GameObject& bullet = MakeSphere("bullet", {0, 0, 0}, 0.5f, true);
    Bullet& shot = bullet.AddComponent<Bullet>();
    MakeSphere("first", {0.4f, 0, 0}, 0.5f).AddComponent<ContactRecorder>(log);
    MakeSphere("second", {-0.4f, 0, 0}, 0.5f).AddComponent<ContactRecorder>(log);
    RunFrame();
    EXPECT_EQ(shot.hits, (std::vector<std::string>{"first"}));
    // "first" hears the whole enter, then the exit as the bullet leaves; "second" hears nothing.
    EXPECT_EQ(Take(), (std::vector<std::string>{"first.TriggerEnter(bullet)", "first.TriggerExit(bullet)"}));
    RunFrames(2);
    EXPECT_TRUE(Take().empty());
}

class ImmediateDestroyer : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { DestroyImmediate(&other.GetGameObject()); }
};

TEST_F(PhysicsContactTest, ObjectDestroyedAtOnceInsideACallbackIsSkippedSafely) {
    MakeSphere("killer", {0, 0, 0}, 0.5f, true).AddComponent<ImmediateDestroyer>();
    for (const char* name : {"x", "y"})
        MakeSphere(name, {0.2f, 0, 0}, 0.5f).AddComponent<ContactRecorder>(log);
    RunFrame();
    // The killer's own enter comes first for each pair and removes the other side before it hears.
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Physics::ColliderCount(), 1);
    RunFrames(2);
    EXPECT_EQ(Physics::ContactCount(), 0);
}

TEST_F(PhysicsContactTest, SwitchingTriggerChangesTheKindOfContact) {
    GameObject& body = MakeSphere("a", {0, 0, 0}, 0.5f);
    body.AddComponent<Rigidbody>().SetUseGravity(false);
    body.AddComponent<ContactRecorder>(log);
    MakeSphere("b", {0, 0.99f, 0}, 0.5f, true).AddComponent<ContactRecorder>(log);
    RunFrame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.TriggerEnter(b)", "b.TriggerEnter(a)"}));
    GameObject::Find("b")->GetComponent<Collider>()->SetIsTrigger(false);
    GameObject::Find("b")->GetTransform().SetPosition({0, 0.995f, 0});  // within the contact offset
    RunFrame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"a.TriggerExit(b)", "b.TriggerExit(a)", "a.CollisionEnter(b)",
                                                "b.CollisionEnter(a)"}));
}

}  // namespace
