/*
 * Drives the Escape and Back keys through the menus and checks what is still open afterwards. Taps
 * open a page or the settings popup, Press feeds key events and runs one frame, and the state is
 * then read from the popup stack, the current menu type and the close button. One key press takes
 * one step back: first the popup, then the page.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "dunvarra/ui/Page_Upgrade.h"
#include "dunvarra/ui/PopupManager.h"
#include "dunvarra/ui/SettingsPopup.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"

namespace {

using Dunvarra::UI::E_MenuType;
using Dunvarra::UI::PopupManager;
using Engine::KeyCode;

class BackKeyTest : public MenuTestSupport::MenuFixture {
protected:
    // Feeds all presses, each as a down and an up, before the one frame that handles them. With
    // times above 1 they therefore arrive in the same frame, which the two-step test needs.
    void Press(KeyCode key, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Engine::Input::FeedKey(key, true);
            Engine::Input::FeedKey(key, false);
        }
        RunFrame();
    }
    bool SettingsShown() const { return Top().Settings()->GetGameObject().ActiveSelf(); }
    bool PageShown() const { return Root().Page_Upgrade()->GetGameObject().ActiveSelf(); }
};

TEST_F(BackKeyTest, EscapeAndBackCloseTheTopmostPopupThenThePageThenNothing) {
    struct Case {
        const char* label;
        bool page;      // the stat page open
        bool settings;  // the settings popup over it (or alone)
        bool pageAfter;
        bool menuOpenAfter;
    };
    const Case cases[] = {
        {"popup over page", true, true, true, true},
        {"page alone", true, false, false, false},
        {"popup alone", false, true, false, false},
        {"nothing open", false, false, false, false},
    };
    // Both keys go through the same cases, as they must behave alike.
    for (const KeyCode key : {KeyCode::Escape, KeyCode::Back}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << c.label << (key == KeyCode::Back ? " (back key)" : " (escape)"));
            if (c.page) Tap(*Menus().BTN_Upgrades);
            if (c.settings) Tap(*Top().BTN_Settings);
            Press(key);
            EXPECT_FALSE(SettingsShown());
            EXPECT_EQ(PageShown(), c.pageAfter);
            EXPECT_EQ(Root().CurMenuType() != E_MenuType::None, c.menuOpenAfter);
            EXPECT_EQ(Menus().Visible_XButton(), c.menuOpenAfter) << "the close button goes with the page";
            // The open page is itself an entry in the popup stack, so one entry is left after the
            // popup above it has closed.
            EXPECT_EQ(PopupManager::Stack().size(), c.pageAfter ? 1u : 0u);
            Tap(*Menus().BTN_Upgrades);
            // The cases share one set of menus. Closing with the X button leaves nothing open for
            // the next case.
            Tap(*Menus().BTN_X);
        }
    }
    EXPECT_TRUE(_log.Errors().empty()) << _log.Errors().front();
}

TEST_F(BackKeyTest, TwoPressesInOneFrameGoBackTwoStepsAndAMenuWithoutAPageCloses) {
    Tap(*Menus().BTN_Upgrades);
    Tap(*Top().BTN_Settings);
    // The first press closes the settings and the second the page, although both are handled in
    // one frame.
    Press(KeyCode::Escape, 2);
    EXPECT_TRUE(PopupManager::Stack().empty());
    EXPECT_EQ(Root().CurMenuType(), E_MenuType::None);

    Tap(*Menus().BTN_Shop);
    // The visible close button proves that the shop menu is open; Back must then reset the menu
    // type and hide the button.
    ASSERT_TRUE(Menus().Visible_XButton());
    Press(KeyCode::Back);
    EXPECT_EQ(Root().CurMenuType(), E_MenuType::None);
    EXPECT_FALSE(Menus().Visible_XButton());
}

}  // namespace
