/*
 * Drives objects and their behaviours through creation, frames, switching, scene loads and
 * destruction, and checks which callbacks arrive and in what order. The recording behaviours
 * append to one global list, which a test clears just before the part it wants to look at. Some
 * callbacks come inside the call that causes them, such as waking on AddComponent, while starting,
 * updating and a plain Destroy need a frame to be run. What is left afterwards is checked through
 * lookups, object counts and Refs.
 */
#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/FrameFixture.h"

using namespace Engine;

namespace {
std::vector<std::string> calls;

// Writes "<tag>.<callback>" for every callback it receives.
class Recorder : public Behaviour {
public:
    explicit Recorder(std::string tag) : _tag(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* what) { calls.push_back(_tag + "." + what); }
    std::string _tag;
};

class LifecycleTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        // The list is global and outlives a test, so entries left by the one before would upset
        // the exact comparisons.
        calls.clear();
        // Two fixed steps in a frame of 1/30 s make the fixed order visible.
        Time::SetFixedDeltaTime(1.0f / 60.0f);
    }
};

TEST_F(LifecycleTest, FirstFrameRunsCallbacksInEngineOrder) {
    GameObject& object = GameObject::Create("a");
    object.AddComponent<Recorder>("a");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    calls.clear();
    RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    calls.clear();
    // Destroy calls nothing at once: the object still gets a full round of updates in the next
    // frame and is torn down after them, OnDisable before OnDestroy.
    Destroy(&object);
    EXPECT_TRUE(calls.empty()) << "destroy waits for the end of the frame";
    RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable",
                                               "a.OnDestroy"}));
    EXPECT_EQ(World::ObjectCount(), 0);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndStopsUpdating) {
    GameObject& parent = GameObject::Create("p");
    parent.SetActive(false);
    GameObject& child = GameObject::Create("c", &parent.GetTransform());
    // Under an inactive parent AddComponent holds back even Awake, which comes, with OnEnable,
    // inside the parent's SetActive(true); Start still waits for the next frame.
    child.AddComponent<Recorder>("c");
    RunFrame();
    EXPECT_TRUE(calls.empty()) << "nothing runs under an inactive parent";
    parent.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    calls.clear();
    RunFrame();
    EXPECT_EQ(calls.front(), "c.Start");
    calls.clear();
    parent.SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));
    calls.clear();
    RunFrame();
    EXPECT_TRUE(calls.empty());
}

TEST_F(LifecycleTest, DisabledBehaviourIsAwakeButNotEnabledOrStarted) {
    GameObject& object = GameObject::Create("a");
    {
        // AddComponent alone would call Awake and OnEnable before SetEnabled could run. The scope
        // holds the callbacks back until it closes, by which time the behaviour is disabled, so it
        // gets Awake but no OnEnable.
        World::ConstructionScope scope;
        object.AddComponent<Recorder>("a").SetEnabled(false);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake"}));
    calls.clear();
    RunFrame();
    EXPECT_TRUE(calls.empty());
    object.GetComponent<Recorder>()->SetEnabled(true);
    RunFrame();
    EXPECT_EQ(calls[0], "a.OnEnable");
    EXPECT_EQ(calls[1], "a.Start");
}

// Whether a behaviour runs in a pass is kept apart from its fields (see World); every way of
// switching it must reach the pass at once, a switch made by an earlier update included.
TEST_F(LifecycleTest, APassSeesEverySwitchAtOnceWhateverMadeIt) {
    struct Switcher : Behaviour {
        std::function<void()> onUpdate;
        void Update() override {
            if (onUpdate) onUpdate();
        }
    };
    // The switcher is made before the recorder, so its update comes first in the pass and can
    // still decide whether the recorder is updated in the same frame.
    GameObject& first = GameObject::Create("first");
    auto& switcher = first.AddComponent<Switcher>();
    GameObject& top = GameObject::Create("top");
    GameObject& middle = GameObject::Create("middle", &top.GetTransform());
    GameObject& leaf = GameObject::Create("leaf", &middle.GetTransform());
    auto& recorder = leaf.AddComponent<Recorder>("leaf");
    RunFrame();
    struct Case {
        const char* label;
        std::function<void()> before;  // between frames
        std::function<void()> during;  // from the earlier behaviour's update
        bool updates;
    };
    // The cases run on the same objects and each begins with the state the last one left, so their
    // order matters. The second leaves middle inactive, which is what the third switches on again;
    // the recorder disabled in the fourth stays disabled through the fifth, where only its top
    // goes off and on, until the sixth enables it.
    const Case cases[] = {
        {"untouched", nullptr, nullptr, true},
        {"switched off by an earlier update", nullptr, [&] { middle.SetActive(false); }, false},
        {"switched on again by an earlier update", nullptr, [&] { middle.SetActive(true); }, true},
        {"disabled", [&] { recorder.SetEnabled(false); }, nullptr, false},
        {"disabled, its top switched off and on", [&] { top.SetActive(false), top.SetActive(true); }, nullptr,
         false},
        {"enabled by an earlier update", nullptr, [&] { recorder.SetEnabled(true); }, true},
        {"its top off", [&] { top.SetActive(false); }, nullptr, false},
        {"its top on again", [&] { top.SetActive(true); }, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.before) c.before();
        switcher.onUpdate = c.during;
        calls.clear();
        RunFrame();
        const bool updated = std::find(calls.begin(), calls.end(), "leaf.Update") != calls.end();
        EXPECT_EQ(updated, c.updates);
    }
}

// The passes call behaviours in the order they were made, whatever came and went between them:
// thousands of destroyed ones (whose places the world reclaims), sleeping ones, and one that an
// earlier update destroys at once.
TEST_F(LifecycleTest, UpdatesKeepTheirOrderThroughDestroysSleepersAndARemovalMidPass) {
    struct Killer : Behaviour {
        GameObject* victim = nullptr;
        void Update() override {
            calls.push_back("killer.Update");
            // The pointer is cleared before the victim dies, so a later frame does not destroy it
            // a second time through a dangling pointer.
            if (victim != nullptr) DestroyImmediate(std::exchange(victim, nullptr));
        }
    };
    std::vector<std::string> expected;
    auto& killer = GameObject::Create("killer").AddComponent<Killer>();
    expected.push_back("killer.Update");
    // Each round puts 1000 doomed behaviours ahead of one kept one, then destroys them, so the
    // kept one's turn has to survive a large gap opening before it.
    for (int round = 0; round < 3; ++round) {
        std::vector<GameObject*> doomed;
        for (int i = 0; i < 1000; ++i)
            doomed.push_back(&GameObject::Create("doomed"));
        for (GameObject* object : doomed)
            object->AddComponent<Recorder>("doomed");
        const std::string tag = "kept" + std::to_string(round);
        GameObject::Create(tag).AddComponent<Recorder>(tag);
        expected.push_back(tag + ".Update");
        GameObject& sleeper = GameObject::Create("sleeper");
        sleeper.AddComponent<Recorder>("sleeper");
        sleeper.SetActive(false);
        RunFrame();
        for (GameObject* object : doomed)
            Destroy(object);
        RunFrame();
    }
    // Made last, so its update would come after the killer's. One frame runs first to have it
    // started and taking part; then the killer removes it during the pass, and no victim.Update
    // may follow.
    GameObject& victim = GameObject::Create("victim");
    victim.AddComponent<Recorder>("victim");
    RunFrame();
    killer.victim = &victim;
    calls.clear();
    RunFrame();
    std::vector<std::string> updates;
    // The dot in the suffix matters: it keeps out FixedUpdate and LateUpdate, which also end in
    // Update. What is left should be killer.Update, then those of kept0, kept1 and kept2.
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(updates),
                 [](const std::string& call) { return call.ends_with(".Update"); });
    EXPECT_EQ(updates, expected);
}

TEST_F(LifecycleTest, TemplateWakesOnlyWhenItsWholeTreeExists) {
    Templates::Register("Prefabs/Pair", [](Transform* parent) -> GameObject& {
        GameObject& root = GameObject::Create("root", parent);
        root.AddComponent<Recorder>("root");
        GameObject& leaf = GameObject::Create("leaf", &root.GetTransform());
        leaf.AddComponent<Recorder>("leaf");
        calls.push_back("built");
        return root;
    });
    // The builder records "built" after adding both components, so finding it ahead of the first
    // Awake proves that the callbacks were held back until the tree was complete. They then come
    // object by object, root first, not every Awake before the first OnEnable.
    GameObject* copy = Templates::Instantiate("Prefabs/Pair");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"built", "root.Awake", "root.OnEnable", "leaf.Awake",
                                               "leaf.OnEnable"}));
    TestSupport::LogCapture log;
    EXPECT_EQ(Templates::Instantiate("Prefabs/Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Prefabs/Missing"));
}

TEST_F(LifecycleTest, RefReadsNullOnceTheObjectIsGone) {
    GameObject& object = GameObject::Create("a");
    Recorder& recorder = object.AddComponent<Recorder>("a");
    Ref<GameObject> objectRef(object);
    Ref<Recorder> componentRef(recorder);
    Destroy(&object);
    EXPECT_TRUE(objectRef) << "still there until the end of the frame";
    RunFrame();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(componentRef.Get(), nullptr);
}

#ifndef NDEBUG
TEST(RefDeathTest, UsingADeadOrNullRefStopsNamingTheType) {
    // The threadsafe style runs the test binary anew for each death check rather than carrying on
    // from a bare fork. The lambdas act in that child process, so their objects never show up in
    // this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto useDeleted = [] {
        GameObject& object = GameObject::Create("a");
        Ref<Recorder> ref(object.AddComponent<Recorder>("a"));
        DestroyImmediate(&object);
        ref->Update();
    };
    EXPECT_DEATH(useDeleted(),
                 "Ref<\\(anonymous namespace\\)::Recorder> used .* after its object was deleted");
    const auto useNull = [] {
        Ref<GameObject> ref;
        (*ref).SetActive(false);
    };
    EXPECT_DEATH(useNull(), "Ref<Engine::GameObject> used .* while it refers to nothing");
}
#endif

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
    GameObject& parent = GameObject::Create("p");
    GameObject& child = GameObject::Create("c", &parent.GetTransform());
    child.AddComponent<Recorder>("c");
    Ref<GameObject> childRef(child);
    calls.clear();
    Destroy(&parent);
    RunFrame();
    EXPECT_FALSE(childRef);
    EXPECT_EQ(calls.back(), "c.OnDestroy");
    EXPECT_EQ(World::ObjectCount(), 0);
}

// The world fills the gap of a destroyed object with its last one: destroys that follow must
// take the object asked for, wherever the earlier ones moved it.
TEST_F(LifecycleTest, DestroysInAnyOrderTakeExactlyTheirObjects) {
    std::vector<Ref<GameObject>> objects;
    for (const char* name : {"a", "b", "c", "d", "e"})
        objects.emplace_back(GameObject::Create(name));
    // The numbers index this test's list, not the world's places, and the two differ as soon as a
    // gap is filled. Removing b moves e into its place (a e c d); removing e moves d there (a d
    // c); removing a brings c to the front (c d). A place remembered from before would take the
    // wrong object.
    for (const std::size_t gone : {1u, 4u, 0u}) {
        DestroyImmediate(objects[gone].Get());
        EXPECT_FALSE(objects[gone]);
    }
    EXPECT_EQ(World::ObjectCount(), 2);
    EXPECT_EQ(objects[2]->Name(), "c");
    EXPECT_EQ(objects[3]->Name(), "d");
    DestroyImmediate(objects[3].Get());
    EXPECT_TRUE(objects[2]);
    EXPECT_EQ(World::ObjectCount(), 1);
}

TEST_F(LifecycleTest, PauseAndQuitReachStartedBehaviours) {
    GameObject::Create("a").AddComponent<Recorder>("a");
    // A frame has to run first, as the behaviour is started only then; the notifications after it
    // arrive at once, with no frame between them.
    RunFrame();
    calls.clear();
    FrameLoop::NotifyApplicationPause(true);
    FrameLoop::NotifyApplicationPause(false);
    FrameLoop::NotifyApplicationQuit();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Pause", "a.Resume", "a.Quit"}));
}

TEST_F(LifecycleTest, SceneLoadReplacesObjectsButKeepsThoseMarkedToSurvive) {
    SceneManager::RegisterScene(0, "First",
                                [] { GameObject::Create("inFirst").AddComponent<Recorder>("first"); });
    SceneManager::RegisterScene(1, "Game",
                                [] { GameObject::Create("inGame").AddComponent<Recorder>("game"); });
    ASSERT_TRUE(SceneManager::LoadSceneNow(0));
    GameObject& kept = GameObject::Create("kept");
    SceneManager::DontDestroyOnLoad(kept);
    calls.clear();
    SceneManager::LoadScene("Game");
    EXPECT_NE(GameObject::Find("inFirst"), nullptr) << "the load waits for the end of the frame";
    RunFrame();
    EXPECT_EQ(GameObject::Find("inFirst"), nullptr);
    EXPECT_NE(GameObject::Find("inGame"), nullptr);
    EXPECT_NE(GameObject::Find("kept"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Game");
    // Earlier entries are the old scene's own calls from this frame, so only the last four are
    // compared: the old objects are gone before the new scene's wake, and game.Start is left to a
    // later frame.
    const std::vector<std::string> tail(calls.end() - 4, calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"first.OnDisable", "first.OnDestroy", "game.Awake",
                                              "game.OnEnable"}));
}

TEST_F(LifecycleTest, AsyncLoadWaitsForActivation) {
    SceneManager::RegisterScene(0, "First", [] {});
    SceneManager::RegisterScene(1, "Game", [] { GameObject::Create("inGame"); });
    SceneManager::LoadSceneNow(0);
    auto operation = SceneManager::LoadSceneAsync(1);
    ASSERT_TRUE(operation);
    operation->SetAllowSceneActivation(false);
    // Three frames pass, yet a load that may not activate stays at 0.9 and is not done; one frame
    // after the permission it finishes and the scene's objects exist.
    RunFrames(3);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    operation->SetAllowSceneActivation(true);
    RunFrame();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_NE(GameObject::Find("inGame"), nullptr);
    TestSupport::LogCapture log;
    EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
    EXPECT_FALSE(log.entries.empty());
}

}  // namespace
