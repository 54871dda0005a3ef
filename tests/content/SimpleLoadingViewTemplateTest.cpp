/*
 * Builds the simple loading view from its registered template and the settings that ship with the
 * game, then shows the full-screen overlay. The widgets are checked before a frame has run, and
 * the callback is expected to have been called within 15 frames.
 */
#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "kelvaro/util/SimpleLoading.h"
#include "kelvaro/util/SimpleLoadingSettings.h"
#include "kelvaro/util/SimpleLoadingView.h"
#include "support/FrameFixture.h"
#include "support/LogCapture.h"

using Kelvaro::Util::SimpleLoading;

namespace {

class SimpleLoadingViewTemplateTest : public TestSupport::FrameFixture {};

TEST_F(SimpleLoadingViewTemplateTest, TheShippedViewAndSettingsMakeBothOverlays) {
    TestSupport::LogCapture log;
    ASSERT_TRUE(Kelvaro::Util::SimpleLoadingSettings::Load().has_value())
        << "the shipped settings read cleanly";
    // The template has to be registered before View() is asked for the view.
    Content::RegisterTemplates();
    const Kelvaro::Util::SimpleLoadingView* view = SimpleLoading::View();
    ASSERT_NE(view, nullptr);
    const auto& widgets = view->GetWidgets();
    EXPECT_NE(widgets._fullOfScreen.Get(), nullptr);
    EXPECT_NE(widgets._fullDim.Get(), nullptr);
    EXPECT_NE(widgets._thumbnail.Get(), nullptr);
    ASSERT_NE(widgets._partsOfScreen.Get(), nullptr);
    EXPECT_FALSE(widgets._partsOfScreen->ActiveSelf());
    EXPECT_NE(widgets._partsDim.Get(), nullptr);
    EXPECT_NE(widgets._loadingIcon.Get(), nullptr);
    EXPECT_EQ(view->GetGameObject().GetScene().name, "DontDestroyOnLoad");

    // The callback captures this flag by reference, so it must stay alive while the frames below
    // run.
    bool shown = false;
    SimpleLoading::ShowFullOfScreen([&] { shown = true; });
    RunFrames(15);
    EXPECT_TRUE(shown);
    EXPECT_EQ(log.CountErrors(), 0);
}

}  // namespace
