/*
 * Feeds complete taps, press and release together, into one frame and checks that the menus act on
 * them. The first test walks a table of menu entries, opening and closing each by quick taps, so
 * every case must leave the popup stack empty for the next. The second fires two taps in the same
 * frame at the draw button and counts them by their effects on owned summons and gold. Both drive
 * the running menus through MenuFixture's TapsInOneFrame.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "content/menus/CardPagesView.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/ui/CardPage.h"
#include "dunvarra/ui/CardPage_Contents.h"
#include "dunvarra/ui/Page_Upgrade.h"
#include "dunvarra/ui/PopupManager.h"
#include "engine/ui/Button.h"

namespace {

using Dunvarra::Common::UserData;
using Dunvarra::UI::E_MenuType;
using Dunvarra::UI::PopupManager;
namespace Cards = Content::Menus::CardPagesView;

class QuickTapsTest : public MenuTestSupport::MenuFixture {};

// A press and its release fed before one frame runs: the tap that a slow frame used to swallow.
TEST_F(QuickTapsTest, APressAndReleaseInOneFrameOpensEachMenuEntry) {
    using Menus_t = Dunvarra::UI::OutgameUI_Menus;
    struct Case {
        const char* label;
        Engine::UI::Button* Menus_t::*button;
        E_MenuType opened;
        // Null for an entry that opens no page. Otherwise it is called after the tap, so the page
        // is looked up once the menu has opened it.
        const Dunvarra::UI::BasePopup* (*page)();
    };
    const Case cases[] = {
        {"upgrades", &Menus_t::BTN_Upgrades, E_MenuType::Upgrade,
         []() -> const Dunvarra::UI::BasePopup* {
             return Dunvarra::Battle::OutgameUIMain::Shared()->Page_Upgrade();
         }},
        {"weapons", &Menus_t::BTN_Weapons, E_MenuType::Weapon,
         []() -> const Dunvarra::UI::BasePopup* { return Cards::WeaponPage(); }},
        {"summons", &Menus_t::BTN_Summons, E_MenuType::Summon,
         []() -> const Dunvarra::UI::BasePopup* { return Cards::SummonPage(); }},
        {"dungeons", &Menus_t::BTN_Dungeons, E_MenuType::Dungeon, nullptr},
        {"shop", &Menus_t::BTN_Shop, E_MenuType::Shop, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TapsInOneFrame(*(Menus().*c.button));
        EXPECT_EQ(Root().CurMenuType(), c.opened);
        EXPECT_TRUE(Menus().Visible_XButton());
        if (c.page != nullptr) {
            ASSERT_EQ(PopupManager::Stack().size(), 1u);
            EXPECT_TRUE(c.page()->GetGameObject().ActiveSelf());
        } else {
            EXPECT_TRUE(PopupManager::Stack().empty()) << "no page exists for it";
        }
        // The close button now covers the entry; one quick tap on it closes everything.
        TapsInOneFrame(*Menus().BTN_X);
        EXPECT_EQ(Root().CurMenuType(), E_MenuType::None);
        EXPECT_FALSE(Menus().Visible_XButton());
        EXPECT_TRUE(PopupManager::Stack().empty());
    }
}

TEST_F(QuickTapsTest, TwoTapsInOneFrameOnTheDrawButtonDrawTwice) {
    TapsInOneFrame(*Menus().BTN_Summons);
    auto& page = *Cards::SummonPage()->Contents();
    // 250 pays for two draws at 100 and leaves 50; a swallowed tap would leave 150.
    UserData::Currency().SetGold(Engine::BigInt(250));
    int before = 0;
    // Counts are summed, not entries, because a draw may repeat a summon already owned and add no
    // entry.
    for (const auto& own : UserData::GetAllSummonOwnInfo())
        before += own.Count;
    TapsInOneFrame(*page.BTN_Cheat_Gacha, 2);
    int after = 0;
    for (const auto& own : UserData::GetAllSummonOwnInfo())
        after += own.Count;
    EXPECT_EQ(after, before + 2);
    EXPECT_EQ(UserData::Currency().Gold(), Engine::BigInt(50)) << "each draw costs 100";
}

}  // namespace
