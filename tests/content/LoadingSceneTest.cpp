/*
 * Checks the loading scene as it is built and as it runs. The fixture loads the scene into a
 * temporary data directory, with a log capture already listening. One test inspects the app and
 * the loader's widgets before a frame has run, another steps frames until the battle scene is
 * active and the loader has gone. A last test, without the fixture, checks that the pictures the
 * screen names are registered.
 */
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "content/LoadingScene.h"
#include "content/Scenes.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Sprites.h"
#include "kelvaro/core/App.h"
#include "kelvaro/core/Loader.h"
#include "support/FrameFixture.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

using Engine::GameObject;
using Kelvaro::Core::App;
using Kelvaro::Core::Loader;

namespace {

class LoadingSceneTest : public TestSupport::FrameFixture {
protected:
    // The members are constructed before this body runs, so the directory exists when its path is
    // handed over and the capture also sees errors logged while the scene loads. Registration has
    // to come before LoadSceneNow, which picks the scene by index.
    LoadingSceneTest() {
        Engine::Application::SetPersistentDataPath(_data.Path().string());
        // As a run does: the game scene the loader switches to builds its units from templates.
        Content::RegisterScenes();
        Content::RegisterTemplates();
        Engine::SceneManager::LoadSceneNow(Content::LoadingSceneIndex);
    }

    TestSupport::LogCapture _log;
    TestSupport::TempDirectory _data;
};

TEST_F(LoadingSceneTest, HoldsTheAppAndAFullyBoundLoader) {
    ASSERT_NE(GameObject::Find("App"), nullptr);
    EXPECT_NE(GameObject::Find("App")->GetComponent<App>(), nullptr);
    const GameObject* root = GameObject::Find("Loader");
    ASSERT_NE(root, nullptr);
    const Loader* loader = root->GetComponent<Loader>();
    ASSERT_NE(loader, nullptr);
    const Loader::Widgets& widgets = loader->GetWidgets();
    EXPECT_NE(widgets._loadingGauge.Get(), nullptr);
    ASSERT_NE(widgets._bar.Get(), nullptr);
    EXPECT_FALSE(widgets._bar->ActiveSelf());
    EXPECT_NE(widgets._loadingMessage.Get(), nullptr);
    EXPECT_EQ(widgets._loadingMessageSprites.size(), std::size(Content::HintSprites));
    const Engine::Animator* logos[] = {widgets._logoKelvaroOnly._kelvaro._animator.Get(),
                                       widgets._logoWithParnter._kelvaro._animator.Get(),
                                       widgets._logoWithParnter._partner._animator.Get()};
    for (const Engine::Animator* logo : logos) {
        ASSERT_NE(logo, nullptr);
        EXPECT_TRUE(logo->HasState(0, Engine::Animator::StringToHash("Logo")));
        // The state exists, as the line before shows, but must not be the current one yet.
        EXPECT_FALSE(logo->GetCurrentAnimatorStateInfo(0).IsName("Logo"))
            << "still until the loader plays it";
    }
    EXPECT_NE(widgets._logoKelvaroOnly._canvasGroup.Get(), nullptr);
    EXPECT_NE(widgets._logoWithParnter._canvasGroup.Get(), nullptr);
    EXPECT_EQ(widgets._logoWithParnter._partner._subLogos.size(), 1u);
}

TEST_F(LoadingSceneTest, StartsUpAndSwitchesToTheBattleWithinAFewSeconds) {
    int frames = 0;
    // The limit of 300 frames turns a loader that never switches into a failed check instead of an
    // endless loop.
    while (Engine::SceneManager::GetActiveScene().name != "Battle" && frames < 300) {
        RunFrame();
        ++frames;
    }
    // The name is tested before each frame, so 123 means that the scene was still another one
    // after 122 frames. A change to the length of the startup steps has to be matched here.
    EXPECT_EQ(frames, 123);
    EXPECT_TRUE(App::IsInitialized());
    RunFrames(120);
    EXPECT_TRUE(Loader::IsDone());
    EXPECT_EQ(GameObject::Find("Loader"), nullptr);
    ASSERT_NE(App::Singleton(), nullptr);
    EXPECT_EQ(App::Singleton()->GetGameObject().GetScene().name, "DontDestroyOnLoad");
    EXPECT_NE(GameObject::Find("Main Camera"), nullptr);
    // The message is built only when the check fails, so front() is not called on an empty error
    // list in a passing run.
    EXPECT_EQ(_log.CountErrors(), 0) << _log.Errors().front();
}

}  // namespace

namespace {

// The loading screen names its pictures by path; every one of them must be painted.
TEST(LoadingScenePicturesTest, EveryPictureTheLoadingScreenNamesIsPainted) {
    Content::SpriteArt::RegisterAll();
    // The four single pictures come first and the hint pictures are appended, so a new entry in
    // HintSprites is covered without a change here.
    std::vector<std::string_view> named{Content::KelvaroLogoSprite, Content::PartnerLogoSprite,
                                        Content::GaugeFrameSprite, Content::GaugeFillSprite};
    named.insert(named.end(), std::begin(Content::HintSprites), std::end(Content::HintSprites));
    for (std::string_view path : named)
        EXPECT_TRUE(Engine::UI::Sprites::Exists(path)) << path;
}

}  // namespace
