/*
 * Drives the menu layer with a scripted pointer and checks how pages, popups, bars and toasts
 * behave together. The tests tap real buttons, or call the root and the popup manager directly,
 * and then read the popup stack, the visible widgets, the camera offset and the log. Pages and the
 * settings share one stack, so the expected stack sizes depend on the order of the steps before
 * them.
 */
#include <string>

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "dunvarra/battle/camera/BattleCameraManager.h"
#include "dunvarra/battle/camera/Tracker.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserDataToasts.h"
#include "dunvarra/common/UserData_Battle.h"
#include "dunvarra/ui/Page_Upgrade.h"
#include "dunvarra/ui/PopupManager.h"
#include "dunvarra/ui/SettingsPopup.h"
#include "dunvarra/ui/SettingsPopup_Contents.h"
#include "dunvarra/ui/ToastPopup.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "support/ToastRecorder.h"

namespace {

using Dunvarra::Common::UserData;
using Dunvarra::UI::E_MenuType;
using Dunvarra::UI::PopupManager;
namespace UserDataToasts = Dunvarra::Common::UserDataToasts;

// Helpers that read state the menus change elsewhere: the battle camera, a popup's own active flag
// and the save file.
class MenuShellTest : public MenuTestSupport::MenuFixture {
protected:
    // The offset the tracker ends on, which the stat page changes while it is open.
    Engine::Vector3 CameraOffset() const {
        return BattleManager().CameraManager()->GetTracker()->FinishOffset();
    }
    // Looks at the popup's own flag, not at its parents'; a null popup counts as not shown.
    bool Shown(const Dunvarra::UI::BasePopup* popup) const {
        return popup != nullptr && popup->GetGameObject().ActiveSelf();
    }
    // The saved onboarding step, read back from its file.
    int SavedOnBoarding() {
        // Loading first means a step that was set but never saved is not reported.
        UserData::Load(UserData::E_UserDataType::Battle);
        return UserData::Battle().OnBoardingProgress();
    }
};

// Runs as one continuous story: each step starts from the menu and stack the previous one left, so
// moving a step changes the counts expected after it.
TEST_F(MenuShellTest, OpeningAMenuClosesEverythingOpenAndTheCloseButtonCoversIt) {
    Dunvarra::UI::Page_Upgrade* upgrade = Root().Page_Upgrade();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_FALSE(Shown(upgrade));
    EXPECT_FALSE(Menus().Visible_XButton());

    Tap(*Menus().BTN_Upgrades);
    EXPECT_TRUE(Shown(upgrade));
    EXPECT_EQ(Root().CurMenuType(), E_MenuType::Upgrade);
    EXPECT_TRUE(Menus().Visible_XButton());
    // Only x is compared: the close button has to sit in the column of the entry that was tapped.
    EXPECT_FLOAT_EQ(CentreOf(*Menus().BTN_X).x, CentreOf(*Menus().BTN_Upgrades).x);
    EXPECT_EQ(CameraOffset(), Dunvarra::UI::Page_Upgrade::OpenCameraOffset);
    EXPECT_EQ(SavedOnBoarding(), 1) << "the stat page clears the first onboarding step";

    // The settings stack over the page and close back to it; another menu closes the page.
    Tap(*Top().BTN_Settings);
    // The page and the settings over it make two entries.
    ASSERT_EQ(PopupManager::Stack().size(), 2u);
    EXPECT_TRUE(Shown(Top().Settings()));
    Tap(*Top().Settings()->View()->BTN_Close);
    ASSERT_EQ(PopupManager::Stack().size(), 1u);
    EXPECT_TRUE(Shown(upgrade));
    // Starts recording only here and lives to the end of the test, so its count adds up: one after
    // Dungeons, two after Shop.
    TestSupport::ToastRecorder toasts;
    Tap(*Menus().BTN_Dungeons);
    ASSERT_EQ(toasts.toasts.size(), 1u) << "a menu without a page says it is not open yet";
    EXPECT_EQ(toasts.toasts[0].content, UserDataToasts::Text("TOAST_NOT_OPEN_YET"));
    // Should Text hand back the key itself for a missing row, the check above could pass with the
    // bare key on both sides; this one would not.
    EXPECT_NE(toasts.toasts[0].content, "TOAST_NOT_OPEN_YET");
    EXPECT_TRUE(PopupManager::Stack().empty());
    EXPECT_FALSE(Shown(upgrade));
    // The menu counts as current even though no page opened, and the close button moves to it all
    // the same.
    EXPECT_EQ(Root().CurMenuType(), E_MenuType::Dungeon);
    EXPECT_FLOAT_EQ(CentreOf(*Menus().BTN_X).x, CentreOf(*Menus().BTN_Dungeons).x);
    EXPECT_EQ(CameraOffset(), Engine::Vector3(0.0f));

    Tap(*Menus().BTN_X);
    EXPECT_EQ(Root().CurMenuType(), E_MenuType::None);
    EXPECT_FALSE(Menus().Visible_XButton());

    // With a popup over the page, opening a menu closes both.
    Tap(*Menus().BTN_Upgrades);
    Tap(*Top().BTN_Settings);
    // Called directly instead of tapped, so the result does not depend on whether the settings
    // cover the menu button.
    Root().OpenMenu(E_MenuType::Shop);
    EXPECT_EQ(toasts.toasts.size(), 2u);
    EXPECT_TRUE(PopupManager::Stack().empty());
    EXPECT_FALSE(Shown(upgrade));
    EXPECT_FALSE(Shown(Top().Settings()));
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(_log.Errors().empty()) << _log.Errors().front();
}

TEST_F(MenuShellTest, TheBarsKeepInsideTheSafeArea) {
    // A phone with a notch at the top and a gesture bar at the bottom, at half the reference size.
    Engine::UI::Screen::SetSize(540, 960);
    // Given as x, y, width and height with y counted from the bottom: 960 - 40 - 70 leaves a
    // height of 850, whose upper edge lies at 40 + 850 = 890.
    Engine::UI::Screen::SetSafeArea({0.0f, 40.0f, 540.0f, 960.0f - 40.0f - 70.0f});
    RunFrames(2);
    // The checks below take corner 0 as bottom left, 1 as top left and 2 as top right.
    const auto top = Top().GetGameObject().GetComponent<Engine::UI::RectTransform>()->GetWorldCorners();
    const auto bar = Menus().GetGameObject().GetComponent<Engine::UI::RectTransform>()->GetWorldCorners();
    EXPECT_NEAR(top[1].y, 960.0f - 70.0f, 0.5f) << "the top bar ends at the notch";
    EXPECT_NEAR(bar[0].y, 40.0f, 0.5f) << "the menu bar starts above the gesture bar";
    EXPECT_NEAR(bar[2].x - bar[0].x, 540.0f, 0.5f) << "and spans the width";
    EXPECT_GT(top[0].y, bar[1].y) << "the bars do not overlap";
}

TEST_F(MenuShellTest, ClosingAPopupThatIsNotOnTopIsLoggedAndTheStackStaysSound) {
    Tap(*Menus().BTN_Upgrades);
    Tap(*Top().BTN_Settings);
    Dunvarra::UI::BasePopup& page = *Root().Page_Upgrade();
    // Closing the page under the settings: logged, the page hidden, the top entry removed.
    page.Close();
    // The stack held the page below and the settings on top when the page was closed out of turn;
    // exactly one error is expected for it.
    EXPECT_EQ(_log.CountErrors("UnregistLastPopup"), 1);
    EXPECT_FALSE(Shown(&page));
    ASSERT_EQ(PopupManager::Stack().size(), 1u);
    // Removal takes the last entry, not the popup that asked: the settings leave the stack, and
    // the page stays in it although hidden.
    EXPECT_EQ(PopupManager::Top(), &page) << "the entry below became the top and is shown again";
    // Has to cope with an entry that is already hidden, and empties the stack for the next step.
    PopupManager::CloseAll();
    EXPECT_TRUE(PopupManager::Stack().empty());
    // Closing to a popup that is not stacked closes nothing.
    PopupManager::ClosePopupTo(page, true);
    // The Korean log text speaks of a popup that is not registered.
    EXPECT_TRUE(_log.Contains("등록되지 않은 팝업"));
}

TEST_F(MenuShellTest, AToastShowsItsAmountAndIconThenGoesBackToItsPool) {
    // One toast with icon and amount and one with neither; they are read below in the order they
    // were created.
    PopupManager::CreateToastPopup("gold found", Dunvarra::Common::E_ItemType::GOLD, "100");
    PopupManager::CreateToastPopup("no icon", Dunvarra::Common::E_ItemType::NONE, "");
    RunFrame();
    const auto toasts =
        Root().RT_ToastPopupContainer()->GetGameObject().GetComponentsInChildren<Dunvarra::UI::ToastPopup>();
    ASSERT_EQ(toasts.size(), 2u);
    // The amount is wrapped in a colour tag and parted from the content by one blank.
    EXPECT_EQ(toasts[0]->ContentText()->GetText(), "<color=#FFDE01>100</color> gold found");
    EXPECT_TRUE(toasts[0]->ItemIcon()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(toasts[1]->ItemIcon()->GetGameObject().ActiveSelf());
    EXPECT_EQ(toasts[1]->ContentText()->GetText(), "no icon") << "no blank before a toast without amount";
    // Each plays its pop: it starts small and see-through and is whole a moment later.
    const auto* animator = toasts[1]->GetGameObject().GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(Dunvarra::UI::ToastPopup::AnimState));
    // Read after a single frame, while the pop is still running; a longer wait above would find
    // the scale already at 1.
    EXPECT_LT(toasts[1]->GetTransform().LocalScale().x, 1.0f);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(toasts[1]->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(toasts[1]->GetGameObject().GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 1.0f);
    const auto* rect = toasts[1]->GetGameObject().GetComponent<Engine::UI::RectTransform>();
    EXPECT_GT(rect->SizeDelta().x, 100.0f) << "the toast is sized to its text";

    // With the half second above this makes about 1.6 seconds since creation, by when both toasts
    // must have left the container. The pointers taken earlier are not used after this wait.
    RunSeconds(1.1);
    EXPECT_TRUE(Root()
                    .RT_ToastPopupContainer()
                    ->GetGameObject()
                    .GetComponentsInChildren<Dunvarra::UI::ToastPopup>()
                    .empty());
}

}  // namespace
