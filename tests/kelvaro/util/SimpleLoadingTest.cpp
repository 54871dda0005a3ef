/*
 * Tests the loading overlays: a full one that fades in and out with callbacks, and a partial one
 * with a spinning icon. The fixture writes a settings file and registers a view template, and the
 * first show call then loads both. Time is advanced in whole frames, 60 to the second, so each
 * duration becomes a frame count. Helpers read alpha, active flags and icon angle from the live
 * view. The last test takes away one ingredient at a time and checks that the caller's callback
 * still runs.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/io/Resources.h"
#include "engine/ui/RectTransform.h"
#include "kelvaro/util/SimpleLoading.h"
#include "kelvaro/util/SimpleLoadingView.h"
#include "support/FrameFixture.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

using Engine::GameObject;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using Kelvaro::Util::SimpleLoading;
using Kelvaro::Util::SimpleLoadingView;

namespace {

// Half a second to show is 30 frames and a quarter second to hide is 15, the counts used in the
// fade tests.
constexpr const char* Settings = R"({
  "_fullOfScreen": {"DimdColor": [0, 0, 0, 0.5], "Duration_show": 0.5, "Duration_hide": 0.25},
  "_partsOfScreen": {"DimdColor": [0, 0, 0, 0.25], "DirectingStyle": 0, "DirectingSpeed": 0.5}
})";

// Builds the smallest widget tree the view needs and hands it over with the component. The icon
// sits under the partial overlay, so it is switched on and off together with it.
GameObject& BuildView(Engine::Transform* parent) {
    GameObject& root = RectTransform::CreateObject("Overlay", parent);
    SimpleLoadingView::Widgets widgets;
    GameObject& full = RectTransform::CreateObject("Full", &root.GetTransform());
    widgets._fullOfScreen = full.AddComponent<Engine::UI::CanvasGroup>();
    widgets._fullDim = full.AddComponent<Image>();
    GameObject& parts = RectTransform::CreateObject("Parts", &root.GetTransform());
    widgets._partsOfScreen = parts;
    widgets._partsDim = parts.AddComponent<Image>();
    widgets._loadingIcon = RectTransform::CreateObject("Icon", &parts.GetTransform()).AddComponent<Image>();
    root.AddComponent<SimpleLoadingView>(std::move(widgets));
    return root;
}

class SimpleLoadingTest : public TestSupport::FrameFixture {
protected:
    // Both must be in place before the first show call, because that call is what loads the
    // settings and creates the view.
    SimpleLoadingTest() {
        UseSettings(Settings);
        Engine::Templates::Register(std::string(SimpleLoading::ViewTemplate), BuildView);
    }

    // Calling this again replaces the file, which works as long as the overlay has not been shown
    // yet in that test.
    void UseSettings(const std::string& json) {
        TestSupport::WriteFile(_resources.Path() / "Kelvaro" / "SimpleLoadingSettings.json", json);
        Engine::Resources::SetRoot(_resources.Path().string());
    }

    // This and the helpers below go through the view without a null check, so a show call has to
    // come first.
    static float FullAlpha() { return SimpleLoading::View()->GetWidgets()._fullOfScreen->Alpha(); }
    static bool FullActive() {
        return SimpleLoading::View()->GetWidgets()._fullOfScreen->GetGameObject().ActiveSelf();
    }
    static bool PartsActive() { return SimpleLoading::View()->GetWidgets()._partsOfScreen->ActiveSelf(); }
    static float IconAngle() {
        return SimpleLoading::View()
            ->GetWidgets()
            ._loadingIcon->GetGameObject()
            .GetTransform()
            .LocalEulerAngles()
            .z;
    }

    TestSupport::LogCapture _log;
    TestSupport::TempDirectory _resources;
};

TEST_F(SimpleLoadingTest, TheFullOverlayFadesInAndOutOverItsDurations) {
    int shown = 0;
    int hidden = 0;
    SimpleLoading::ShowFullOfScreen([&] { ++shown; });
    EXPECT_TRUE(SimpleLoading::IsVisibleFullOfScreen());
    EXPECT_TRUE(FullActive());
    EXPECT_EQ(SimpleLoading::View()->GetWidgets()._fullDim->GetColor().a, 0.5f) << "the settings' dim";
    // 15 of 30 frames, so the alpha is halfway and the callback must still be waiting.
    RunFrames(15);
    EXPECT_NEAR(FullAlpha(), 0.5f, 1e-4f) << "linear over half a second";
    EXPECT_EQ(shown, 0);
    RunFrames(15);
    EXPECT_EQ(FullAlpha(), 1.0f);
    EXPECT_EQ(shown, 1);
    SimpleLoading::ShowFullOfScreen([&] { ++shown; });
    // Nothing is left to fade, so the callback runs inside the call, with no frame in between.
    EXPECT_EQ(shown, 2) << "already shown: at once";

    SimpleLoading::HideFullOfScreen([&] { ++hidden; });
    EXPECT_FALSE(SimpleLoading::IsVisibleFullOfScreen());
    // One frame short of the 15: the object must stay active until the fade has ended, or the tail
    // of it would be cut off.
    RunFrames(14);
    EXPECT_TRUE(FullActive());
    EXPECT_EQ(hidden, 0);
    RunFrame();
    EXPECT_EQ(FullAlpha(), 0.0f);
    EXPECT_FALSE(FullActive());
    EXPECT_EQ(hidden, 1);
    SimpleLoading::HideFullOfScreen([&] { ++hidden; });
    EXPECT_EQ(hidden, 2) << "already hidden: at once";
    EXPECT_EQ(_log.CountErrors(), 0);
}

TEST_F(SimpleLoadingTest, AFadeCutShortCallsItsCallbackAndTheNextStartsFromTheCurrentAlpha) {
    std::vector<std::string> calls;
    SimpleLoading::ShowFullOfScreen([&] { calls.push_back("shown"); });
    RunFrames(15);
    SimpleLoading::HideFullOfScreen([&] { calls.push_back("hidden"); });
    // The show callback fires as soon as the hide interrupts it, at half alpha, so a caller
    // waiting on it is not left hanging.
    EXPECT_EQ(calls, std::vector<std::string>{"shown"});
    RunFrames(5);
    // The hide takes its full 15 frames even though it starts at 0.5, so after 5 of them the alpha
    // is 0.5 - 0.1667 = 0.3333.
    EXPECT_NEAR(FullAlpha(), 0.5f - 0.5f * 5.0f / 15.0f, 1e-4f) << "from 0.5 to 0 over a quarter second";
    RunFrames(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"shown", "hidden"}));
    // Game time standing still (a scene switch) does not hold the overlay up.
    Engine::Time::SetTimeScale(0.0f);
    SimpleLoading::ShowFullOfScreen([&] { calls.push_back("shown again"); });
    RunFrames(30);
    EXPECT_EQ(calls.back(), "shown again");
}

TEST_F(SimpleLoadingTest, ThePartialOverlaySpinsItsIconAndGivesWayToTheFullOne) {
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_TRUE(SimpleLoading::IsVisiblePartsOfScreen());
    RunFrames(30);
    // Half a turn per second for half a second is a quarter turn. Clockwise lowers the angle, so 0
    // - 90 reads as 270.
    EXPECT_NEAR(IconAngle(), 360.0f - 90.0f, 0.05f) << "half a turn per second, clockwise";
    SimpleLoading::HidePartsOfScreen();
    EXPECT_FALSE(PartsActive());
    RunFrames(10);
    EXPECT_NEAR(IconAngle(), 270.0f, 0.05f) << "stopped";
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_NEAR(IconAngle(), 0.0f, 1e-4f) << "upright again";

    SimpleLoading::ShowFullOfScreen();
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen()) << "the full overlay hides the partial one";
    EXPECT_FALSE(PartsActive());
    SimpleLoading::ShowPartsOfScreen();
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen()) << "not while the full overlay shows";
    // Once hiding has begun the partial overlay may show again, even though no frame has passed.
    // Showing the full one then hides it, and a further hide call must change nothing.
    SimpleLoading::HideFullOfScreen();
    SimpleLoading::ShowPartsOfScreen();
    SimpleLoading::ShowFullOfScreen();
    SimpleLoading::HidePartsOfScreen();
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
}

TEST_F(SimpleLoadingTest, AHeartBeatIconStandsStill) {
    // Style 1 must leave the rotation alone whatever the speed. The section for the full overlay
    // is left out because this test never shows it.
    UseSettings(R"({"_partsOfScreen": {"DirectingStyle": 1, "DirectingSpeed": 3}})");
    SimpleLoading::ShowPartsOfScreen();
    RunFrames(20);
    EXPECT_NEAR(IconAngle(), 0.0f, 1e-4f);
}

TEST_F(SimpleLoadingTest, WhatIsMissingIsLoggedAndTheCallerStillGetsItsCallback) {
    struct Case {
        const char* name;
        const char* settings;  // null: no asset
        bool templateRegistered;
        bool viewOnTemplate;
        const char* error;
        bool viewMade;
    };
    // Without settings the view is still made and runs on defaults. Without a template, or with
    // one that lacks the view component, there is no view at all. One value of the wrong type
    // makes the whole settings file count as not loaded.
    const Case cases[] = {
        {"no settings", nullptr, true, true, "[SimpleLoading.InitSettings] 셋팅 파일을 로드하지 못했습니다.",
         true},
        {"damaged settings", R"({"_fullOfScreen": {"Duration_show": "slow"}})", true, true,
         "[SimpleLoading.InitSettings] 셋팅 파일을 로드하지 못했습니다.", true},
        {"no template", Settings, false, false, "[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다.",
         false},
        {"no view on the template", Settings, true, false, "[SimpleLoading.InitView] 뷰 생성에 실패했습니다.",
         false},
    };
    for (const Case& c : cases) {
        // Drops the template registered by the fixture and any view from the previous case;
        // otherwise the case without a template would still find one.
        Engine::FacadeReset::ResetAll();
        TestSupport::LogCapture log;
        TestSupport::TempDirectory resources;
        if (c.settings != nullptr) {
            TestSupport::WriteFile(resources.Path() / "Kelvaro" / "SimpleLoadingSettings.json", c.settings);
        }
        Engine::Resources::SetRoot(resources.Path().string());
        if (c.templateRegistered) {
            Engine::Templates::Register(
                std::string(SimpleLoading::ViewTemplate),
                c.viewOnTemplate ? Engine::Templates::Factory(BuildView)
                                 : [](Engine::Transform* parent) -> GameObject& {
                    // The factory must return a reference to the created object, hence the
                    // lambda's explicit return type.
                    return GameObject::Create("Not a view", parent);
                });
        }
        int done = 0;
        SimpleLoading::ShowFullOfScreen([&] { ++done; });
        EXPECT_EQ(log.CountErrors(c.error), 1) << c.name;
        EXPECT_EQ(SimpleLoading::View() != nullptr, c.viewMade) << c.name;
        if (c.viewMade) {
            // 15 frames are a quarter second. The duration in the fixture's settings would need
            // 30, so this also shows that those settings are not in use.
            RunFrames(15);
            EXPECT_EQ(done, 1) << "the default quarter second, " << c.name;
        } else {
            // With no view there is nothing to fade, so the callback has already run, and just
            // once, without any frame.
            EXPECT_EQ(done, 1) << "at once, " << c.name;
        }
    }
}

}  // namespace
