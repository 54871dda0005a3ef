#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiFixture.h"
#include "kelvaro/ui/SafeAreaFitter.h"

using namespace Engine;
using namespace Engine::UI;
using Kelvaro::UI::AreaType;
using Kelvaro::UI::SafeAreaFitter;
using UiTestSupport::UiFixture;

namespace {

class SafeAreaFitterTest : public UiFixture {
protected:
    // A panel that fills the canvas, fitted to the edges in `type`.
    RectTransform& MakePanel(AreaType type) {
        World::ConstructionScope scope;  // the type is set before the fitter wakes, as a scene would
        RectTransform& panel = MakeRect("Panel", Root(), {0.0f, 0.0f}, {0.0f, 0.0f});
        panel.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        panel.SetAnchoredPosition({0.0f, 0.0f});
        panel.GetGameObject().AddComponent<SafeAreaFitter>().type = type;
        return panel;
    }
};

TEST_F(SafeAreaFitterTest, AnchorsFollowTheSafeEdgesOfItsType) {
    // A notch of 80 pixels at the top, a home bar of 40 at the bottom, rounded corners of 30 on
    // the sides of a 1080 x 1920 screen.
    Screen::SetSafeArea(Rect::MinMax(30.0f, 40.0f, 1050.0f, 1840.0f));
    struct Case {
        AreaType type;
        Vector2 min;
        Vector2 max;
    };
    const Case cases[] = {
        {AreaType::Vertical, {0.0f, 40.0f / 1920.0f}, {1.0f, 1840.0f / 1920.0f}},
        {AreaType::Top, {0.0f, 0.0f}, {1.0f, 1840.0f / 1920.0f}},
        {AreaType::Horizontal, {30.0f / 1080.0f, 0.0f}, {1050.0f / 1080.0f, 1.0f}},
        {AreaType::Left | AreaType::Bottom, {30.0f / 1080.0f, 40.0f / 1920.0f}, {1.0f, 1.0f}},
        {AreaType::None, {0.0f, 0.0f}, {1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        RectTransform& panel = MakePanel(c.type);
        EXPECT_EQ(panel.AnchorMin(), c.min) << "type " << static_cast<int>(c.type);
        EXPECT_EQ(panel.AnchorMax(), c.max) << "type " << static_cast<int>(c.type);
        UpdateCanvases();
        EXPECT_FLOAT_EQ(panel.RectOnScreen().YMax(), HasArea(c.type, AreaType::Top) ? 1840.0f : 1920.0f);
        panel.GetGameObject().SetActive(false);
    }
}

TEST_F(SafeAreaFitterTest, FollowsAChangeOfTheSafeAreaAfterTheFrame) {
    RectTransform& panel = MakePanel(AreaType::Vertical);
    EXPECT_EQ(panel.AnchorMin(), Vector2(0.0f)) << "the whole screen is safe";
    EXPECT_EQ(panel.AnchorMax(), Vector2(1.0f));

    Screen::SetSafeArea(Rect::MinMax(0.0f, 0.0f, 1080.0f, 1824.0f));
    RunFrame();
    EXPECT_FLOAT_EQ(panel.AnchorMax().y, 0.95f);
    panel.SetAnchors(Vector2(0.0f), Vector2(1.0f));
    RunFrame();
    EXPECT_EQ(panel.AnchorMax(), Vector2(1.0f)) << "an unchanged safe area is not applied again";
}

}  // namespace
