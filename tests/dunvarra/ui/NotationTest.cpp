/*
 * Drives the real menus to check how amounts are written: letter units against scientific
 * notation, the full number given on a tap, and the one-time hint about the letters. The tests set
 * state through UserData, act by taps and elapsed time, then read the text on the widgets. The
 * notation choice and the hint's shown mark are also read back from Prefs after a reset, so both
 * have to be stored and not just held by the widgets.
 */
#include <string>

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "content/menus/MenuLayer.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_Top.h"
#include "dunvarra/common/NumberText.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/ui/CoinHUD.h"
#include "dunvarra/ui/NotationHint.h"
#include "dunvarra/ui/NotationSetting.h"
#include "dunvarra/ui/Page_Upgrade.h"
#include "dunvarra/ui/Page_Upgrade_Contents.h"
#include "dunvarra/ui/SettingsPopup.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/ToastRecorder.h"

namespace {

using Dunvarra::Common::UserData;
namespace NumberText = Dunvarra::Common::NumberText;

class NotationTest : public MenuTestSupport::MenuFixture {
protected:
    Dunvarra::UI::NotationSetting& Setting() const {
        return *Top().Settings()->GetGameObject().GetComponentInChildren<Dunvarra::UI::NotationSetting>(true);
    }
    // Also called while the hint is not showing, and the result is dereferenced unchecked, so the
    // hint must stay findable under the safe root even then.
    Dunvarra::UI::NotationHint& Hint() const {
        return *Content::Menus::MenuLayer::SafeRoot()->GetComponentInChildren<Dunvarra::UI::NotationHint>(
            true);
    }
    std::string Gold() const { return Top().GoldHud()->TMP_Value->GetText(); }
    std::string HudPower() const { return Hud().TopUI()->TMP_TotalPower()->GetText(); }
    std::string PagePower() const { return Root().Page_Upgrade()->Contents()->TMP_TotalPower->GetText(); }
    // Reads the sample amount written on the setting's own button, which changes with each tap:
    // 1,500 is "1.50A" in letters and "1.50e3" in scientific.
    static std::string Example(const Dunvarra::UI::NotationSetting& setting) {
        return setting.Button()->GetGameObject().GetComponentInChildren<Engine::UI::Text>()->GetText();
    }
};

// One rule for amounts on every screen, and one switch for all of them.
TEST_F(NotationTest, TheSettingSwitchesEveryAmountOnScreenAtOnceAndIsStored) {
    UserData::Currency().SetGold(Engine::BigInt(2500));
    RunSeconds(0.5);  // the counter counts up to it
    Tap(*Menus().BTN_Upgrades);
    // The expected power is computed from the current total, so a change of the starting stats
    // does not break the test.
    const std::string power =
        NumberText::AmountIn(UserData::TotalPower(), Dunvarra::Common::E_Notation::Letters);
    EXPECT_EQ(Gold(), "2.50A");
    EXPECT_EQ(HudPower(), power);
    EXPECT_EQ(PagePower(), power) << "the HUD and the stat page write the power alike";

    Tap(*Top().BTN_Settings);
    EXPECT_EQ(Example(Setting()), "1.50A");
    Tap(*Setting().Button());
    EXPECT_EQ(Example(Setting()), "1.50e3");
    EXPECT_EQ(Gold(), "2.50e3");
    const std::string scientific =
        NumberText::AmountIn(UserData::TotalPower(), Dunvarra::Common::E_Notation::Scientific);
    EXPECT_EQ(HudPower(), scientific);
    EXPECT_EQ(PagePower(), scientific);
    Engine::Prefs::Reset();
    // The fallback of -1 is no value the check accepts, so a key lost in the reset fails here.
    EXPECT_EQ(Engine::Prefs::GetInt(NumberText::NotationKey, -1), 1) << "kept for the next start";

    Tap(*Setting().Button());
    EXPECT_EQ(Gold(), "2.50A");
}

TEST_F(NotationTest, ATapOnANumberShowsItInFull) {
    UserData::Currency().SetGold(Engine::BigInt(2500));
    RunSeconds(0.5);
    TestSupport::ToastRecorder toasts;
    TapsInOneFrame(*Top().GoldHud()->BTN_Pivot);
    TapsInOneFrame(*Hud().TopUI()->TMP_TotalPower());
    // An assert, because the lines below index both entries.
    ASSERT_EQ(toasts.toasts.size(), 2u);
    EXPECT_EQ(toasts.toasts[0].content, "2.50A = 2,500 (A = 1,000)");
    EXPECT_EQ(toasts.toasts[1].content, NumberText::Explanation(UserData::TotalPower()));
}

TEST_F(NotationTest, TheFirstLetterUnitBringsAWordOnWhatTheLettersMeanOnce) {
    // A fresh install's power already needs a letter: the word shows from the start.
    ASSERT_TRUE(NumberText::LetterUnitShown());
    RunFrame();
    EXPECT_TRUE(Hint().Showing());
    const auto* text = Hint().GetGameObject().GetComponentInChildren<Engine::UI::Text>(true);
    EXPECT_NE(text->GetText().find("A = 1,000"), std::string::npos) << text->GetText();
    // A page over the battle hides it, and its time waits.
    Tap(*Menus().BTN_Upgrades);
    EXPECT_FALSE(Hint().Showing());
    // The hint's whole showing time passes behind the page; had it been counted, the hint would be
    // gone once the page closes.
    RunSeconds(Dunvarra::UI::NotationHint::ShowSeconds);
    Tap(*Menus().BTN_X);
    EXPECT_TRUE(Hint().Showing());
    // The extra 0.1 seconds carries the run past the limit, clear of frame rounding.
    RunSeconds(Dunvarra::UI::NotationHint::ShowSeconds + 0.1);
    EXPECT_FALSE(Hint().Showing());
    Engine::Prefs::Reset();
    EXPECT_EQ(Engine::Prefs::GetInt(Dunvarra::UI::NotationHint::ShownKey, 0), 1) << "never again";
}

}  // namespace
