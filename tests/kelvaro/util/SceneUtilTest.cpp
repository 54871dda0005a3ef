/*
 * Checks that a complete scene load also removes objects marked to survive ordinary loads, leaving
 * just the App. The one test runs the same scenario through the load by name and the load by
 * index. It fills the first scene and the persistent one, triggers the load, looks at the state at
 * once and again a frame later.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "kelvaro/core/App.h"
#include "kelvaro/util/SceneUtil.h"
#include "support/FrameFixture.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

using Engine::GameObject;
using Engine::Ref;

namespace {

class SceneUtilTest : public TestSupport::FrameFixture {
protected:
    // Scene 1 builds a named object, so finding that object later proves the scene's builder ran.
    // Must be called again after each facade reset, before anything is created.
    void InFirstScene() {
        Engine::Application::SetPersistentDataPath(_data.Path().string());
        Engine::SceneManager::RegisterScene(0, "First", [] {});
        Engine::SceneManager::RegisterScene(1, "Next", [] { GameObject::Create("Built by Next"); });
        Engine::SceneManager::LoadSceneNow(0);
    }

    TestSupport::LogCapture _log;
    TestSupport::TempDirectory _data;
};

TEST_F(SceneUtilTest, ALoadCompletelyKeepsOnlyTheApp) {
    struct Case {
        const char* name;
        std::function<void()> load;
    };
    const Case cases[] = {
        {"by name", [] { Kelvaro::Util::SceneUtil::LoadSceneCompletely("Next"); }},
        {"by index", [] { Kelvaro::Util::SceneUtil::LoadSceneCompletely(1); }},
    };
    for (const Case& c : cases) {
        // Clears what the previous case left behind, so both ways of loading start from the same
        // state.
        Engine::FacadeReset::ResetAll();
        InFirstScene();
        Ref<Kelvaro::Core::App> app = GameObject::Create("App").AddComponent<Kelvaro::Core::App>();
        RunFrames(12);  // started up: the App and the audio manager are kept across loads
        GameObject& kept = GameObject::Create("Kept");
        Engine::SceneManager::DontDestroyOnLoad(kept);
        GameObject::Create("Child of kept", &kept.GetTransform());
        Ref<GameObject> inScene = GameObject::Create("In the scene");
        GameObject& hidden = GameObject::Create("Inactive");
        hidden.SetActive(false);

        c.load();
        // The load switches the kept object off and moves it into the active scene at once, so it
        // goes away with that scene. It is a plain reference and is not touched after the next
        // frame; later checks go by name or through Ref.
        EXPECT_FALSE(kept.ActiveSelf()) << c.name;
        EXPECT_EQ(&kept.GetScene(), &Engine::SceneManager::GetActiveScene()) << c.name;
        RunFrame();

        EXPECT_EQ(Engine::SceneManager::GetActiveScene().name, "Next") << c.name;
        ASSERT_NE(app.Get(), nullptr) << c.name;
        EXPECT_TRUE(app->GetGameObject().ActiveSelf()) << c.name;
        EXPECT_EQ(app->GetGameObject().GetScene().name, "DontDestroyOnLoad") << c.name;
        for (const char* gone : {"Kept", "Child of kept", "AudioManager", "In the scene"})
            EXPECT_EQ(GameObject::Find(gone), nullptr) << gone << ", " << c.name;
        EXPECT_EQ(inScene.Get(), nullptr) << c.name;
        EXPECT_NE(GameObject::Find("Built by Next"), nullptr) << c.name;
        const auto loaded = Engine::SceneManager::LoadedScenes();
        // The new scene comes first and the persistent scene second.
        ASSERT_EQ(loaded.size(), 2u) << c.name;
        EXPECT_EQ(loaded[1]->RootCount(), 1) << "only the App is kept, " << c.name;
    }
}

}  // namespace
