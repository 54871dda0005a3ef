#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/animation/AnimatorController.h"
#include "engine/io/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprites.h"
#include "kelvaro/core/App.h"
#include "kelvaro/core/Loader.h"
#include "support/FrameFixture.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using Engine::UI::CanvasGroup;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using Kelvaro::Core::Loader;
using Kelvaro::Core::LogoInfo;

namespace {

constexpr float GaugeWidth = 615.0f;  // 600 to fill after the start width of 15
constexpr float Frame = 1.0f / 60.0f;

// The loading screen's widgets on a canvas, with logos whose "Logo" state can be seen starting.
class LoaderTest : public TestSupport::FrameFixture {
protected:
    LoaderTest() {
        InFirstScene();
        _controller->AddLayer("Base Layer");
        _controller->AddState(0, "Idle", "");
        _controller->AddState(0, "Logo", "");
    }

    void InFirstScene() {
        Engine::Application::SetPersistentDataPath(_data.Path().string());
        Engine::SceneManager::RegisterScene(0, "Loading", [] {});
        Engine::SceneManager::RegisterScene(Loader::NextSceneIdx, "Battle", [] {});
        Engine::SceneManager::LoadSceneNow(0);
    }

    // A new process, for one more case of a table.
    void StartOver() {
        Engine::FacadeReset::ResetAll();
        InFirstScene();
    }

    Loader& MakeLoader(std::vector<std::shared_ptr<const Engine::UI::Sprite>> hints = {}) {
        GameObject& root = RectTransform::CreateObject("Loader");
        root.AddComponent<Engine::UI::Canvas>();
        Loader::Widgets widgets;
        GameObject& makerOnly = Child("LogoKelvaroOnly", root);
        widgets._logoKelvaroOnly = {makerOnly.AddComponent<CanvasGroup>(), Logo("Kelvaro", makerOnly)};
        GameObject& withPartner = Child("LogoWithPartner", root);
        widgets._logoWithParnter = {withPartner.AddComponent<CanvasGroup>(), Logo("Kelvaro", withPartner),
                                    Logo("Partner", withPartner)};
        widgets._logoWithParnter._partner._subLogos = {Child("Sub 1", withPartner).AddComponent<Image>(),
                                                       Child("Sub 2", withPartner).AddComponent<Image>()};
        GameObject& bar = Child("Bar", root);
        bar.SetActive(false);
        GameObject& gauge = Child("Gauge", bar);
        gauge.GetComponent<RectTransform>()->SetSizeDelta({GaugeWidth, 30.0f});
        widgets._bar = bar;
        widgets._loadingGauge = gauge.GetComponent<RectTransform>();
        widgets._loadingMessage = Child("Hint", root).AddComponent<Image>();
        widgets._loadingMessageSprites = std::move(hints);
        _widgets = widgets;
        _loader = root.AddComponent<Loader>(std::move(widgets));
        return *_loader;
    }

    LogoInfo Logo(std::string name, GameObject& parent) {
        GameObject& object = Child(std::move(name), parent);
        return {object.AddComponent<Engine::Animator>(_controller), object.AddComponent<Image>(), {}};
    }

    static GameObject& Child(std::string name, GameObject& parent) {
        return RectTransform::CreateObject(std::move(name), &parent.GetTransform());
    }

    void UseBuildSetting(const std::string& json) {
        TestSupport::WriteFile(_resources.Path() / "Kelvaro" / "BuildSetting.json", json);
        Engine::Resources::SetRoot(_resources.Path().string());
    }

    static bool PlaysLogo(const LogoInfo& logo) {
        return logo._animator->GetCurrentAnimatorStateInfo(0).IsName("Logo");
    }
    float GaugeWidthNow() const { return _widgets._loadingGauge->SizeDelta().x; }
    bool BarShown() const { return _widgets._bar->ActiveSelf(); }
    static std::string ActiveScene() { return Engine::SceneManager::GetActiveScene().name; }

    // Runs frames until `done` holds; the number of frames run, or -1 past `limit`.
    template <typename Predicate>
    int FramesUntil(Predicate done, int limit = 2000) {
        for (int frames = 1; frames <= limit; ++frames) {
            RunFrame();
            if (done()) return frames;
        }
        return -1;
    }

    std::shared_ptr<Engine::AnimatorController> _controller = std::make_shared<Engine::AnimatorController>();
    Loader::Widgets _widgets;
    Ref<Loader> _loader;
    TestSupport::LogCapture _log;
    TestSupport::TempDirectory _data;
    TestSupport::TempDirectory _resources;
};

TEST_F(LoaderTest, ThePartnerLogoOfTheBuildChoosesTheLogoSet) {
    struct Case {
        const char* name;
        const char* partnerLogo;  // the build's setting
        bool registered;          // a picture exists at that path
        bool withPartner;
    };
    const Case cases[] = {
        {"no partner", "", false, false},
        {"a partner without a picture", "Sprites/Logo/Partner", false, false},
        {"a partner", "Sprites/Logo/Partner", true, true},
    };
    for (const Case& c : cases) {
        StartOver();
        UseBuildSetting(std::string(R"({"_partnerLogo": ")") + c.partnerLogo + "\"}");
        if (c.registered) Engine::UI::Sprites::Register(c.partnerLogo, {"Partner", {300.0f, 120.0f}});
        MakeLoader();
        RunFrame();
        const auto& makerOnly = _widgets._logoKelvaroOnly;
        const auto& withPartner = _widgets._logoWithParnter;
        EXPECT_EQ(makerOnly._canvasGroup->GetGameObject().ActiveSelf(), !c.withPartner) << c.name;
        EXPECT_EQ(makerOnly._canvasGroup->Alpha(), c.withPartner ? 0.0f : 1.0f) << c.name;
        EXPECT_EQ(withPartner._canvasGroup->GetGameObject().ActiveSelf(), c.withPartner) << c.name;
        EXPECT_EQ(withPartner._canvasGroup->Alpha(), c.withPartner ? 1.0f : 0.0f) << c.name;
        EXPECT_FALSE(PlaysLogo(makerOnly._kelvaro)) << "the logos start a frame later: " << c.name;

        RunFrame();
        EXPECT_EQ(PlaysLogo(makerOnly._kelvaro), !c.withPartner) << c.name;
        EXPECT_EQ(PlaysLogo(withPartner._kelvaro), c.withPartner) << c.name;
        EXPECT_EQ(PlaysLogo(withPartner._partner), c.withPartner) << c.name;
        std::vector<Image*> partnerImages{withPartner._partner._mainLogo.Get()};
        for (const Ref<Image>& sub : withPartner._partner._subLogos)
            partnerImages.push_back(sub.Get());
        for (Image* image : partnerImages) {
            EXPECT_EQ(image->GetSprite() != nullptr, c.withPartner) << c.name;
            if (c.withPartner) {
                EXPECT_EQ(image->GetGameObject().GetComponent<RectTransform>()->SizeDelta(),
                          Vector2(300.0f, 120.0f))
                    << c.name;
            }
        }
    }
}

TEST_F(LoaderTest, LogosFadeThenTheGaugeFillsInFiveSecondsWhileStartUpRuns) {
    MakeLoader();
    RunFrames(2);
    const CanvasGroup& logos = *_widgets._logoKelvaroOnly._canvasGroup;
    RunFrames(59);
    EXPECT_EQ(logos.Alpha(), 1.0f) << "the logo shows for a second";
    RunFrame();
    EXPECT_NEAR(logos.Alpha(), 1.0f - Frame, 1e-4f) << "then fades by the frame's time";
    RunFrames(29);
    EXPECT_NEAR(logos.Alpha(), 0.5f, 1e-3f);
    EXPECT_FALSE(BarShown());

    const int fadeFrames = FramesUntil([&] { return BarShown(); });
    EXPECT_EQ(fadeFrames, 32) << "the fade runs 61 frames, until the alpha has passed 0";
    EXPECT_EQ(logos.Alpha(), 0.0f);
    // No App: the gauge grows by the waiting time, up to full after five seconds, and waits there.
    struct Point {
        int framesWaited;
        float width;
    };
    const Point points[] = {
        {1, 15.0f + 600.0f / 300.0f}, {150, 315.0f}, {299, 613.0f}, {300, 615.0f}, {600, 615.0f}};
    int waited = 1;
    for (const Point& point : points) {
        RunFrames(point.framesWaited - waited);
        waited = point.framesWaited;
        EXPECT_NEAR(GaugeWidthNow(), point.width, 0.05f) << "after " << point.framesWaited << " frames";
    }
    EXPECT_EQ(ActiveScene(), "Loading");
    EXPECT_FALSE(Loader::IsDone());
}

TEST_F(LoaderTest, OnceStartUpIsDoneTheGameSceneLoadsAndTheLoaderEnds) {
    int completions = 0;
    float widthAtCompletion = 0.0f;
    Loader::OnLoadComplete().AddListener([&] {
        ++completions;
        widthAtCompletion = GaugeWidthNow();
    });
    MakeLoader();
    ASSERT_GT(FramesUntil([&] { return BarShown(); }), 0);
    RunFrames(120);  // two seconds of the gauge
    EXPECT_NEAR(GaugeWidthNow(), 15.0f + 600.0f * 121.0f / 300.0f, 0.05f);

    GameObject::Create("App").AddComponent<Kelvaro::Core::App>();
    EXPECT_EQ(FramesUntil([] { return Kelvaro::Core::App::IsInitialized(); }), 9);
    EXPECT_EQ(ActiveScene(), "Loading") << "the loader's routine ran before App's in that frame";
    RunFrame();
    EXPECT_EQ(ActiveScene(), "Battle") << "loaded at the end of the frame that saw start-up done";
    EXPECT_NEAR(GaugeWidthNow(), 15.0f + 600.0f * (130.0f + 5.0f) / 300.0f, 0.05f)
        << "130 frames of waiting, then a first finishing step five times as large";

    // The 165 frames' worth of gauge left take a fifth of that (33), then the loop sees the timer
    // run out and the gauge stands full for one frame.
    EXPECT_EQ(FramesUntil([&] { return completions > 0; }), 35);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Loader::IsDone());
    EXPECT_EQ(widthAtCompletion, GaugeWidth);
    EXPECT_EQ(Loader::OnLoadComplete().ListenerCount(), 0u);
    EXPECT_EQ(_loader.Get(), nullptr) << "removed at the end of that frame";
    EXPECT_EQ(ActiveScene(), "Battle");
}

TEST_F(LoaderTest, WhenStartUpFinishedFirstTheGaugeStartsSmallAndFillsInOneSecond) {
    GameObject::Create("App").AddComponent<Kelvaro::Core::App>();
    MakeLoader();
    const int toBar = FramesUntil([&] { return BarShown(); });
    EXPECT_EQ(toBar, 123) << "a frame, a second of logo, a second and a frame of fade";
    EXPECT_EQ(ActiveScene(), "Battle");
    EXPECT_NEAR(GaugeWidthNow(), 15.0f + 600.0f / 60.0f, 0.05f);
    // 59 more steps of a sixtieth each, the frame that sees the timer run out, the full frame.
    EXPECT_EQ(FramesUntil([] { return Loader::IsDone(); }), 61);
}

TEST_F(LoaderTest, AHintPictureIsPickedAtRandomAndAnEmptyEntryShowsNone) {
    const auto hint = Engine::UI::Sprites::Register("Sprites/Hints/Hint1", {"Hint1", {400.0f, 200.0f}});
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<const Engine::UI::Sprite>> hints;
        bool shown;
    };
    const Case cases[] = {
        {"no hints", {}, false},
        {"an empty entry", {nullptr}, false},
        {"a picture", {hint}, true},
    };
    for (const Case& c : cases) {
        StartOver();
        MakeLoader(c.hints);
        ASSERT_GT(FramesUntil([&] { return BarShown(); }), 0) << c.name;
        EXPECT_EQ(_widgets._loadingMessage->GetGameObject().ActiveSelf(), c.shown) << c.name;
        if (c.shown) {
            EXPECT_EQ(_widgets._loadingMessage->GetSprite(), hint) << c.name;
        }
    }
}

}  // namespace
