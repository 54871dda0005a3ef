/*
 * Plays through the card pages and the upgrade panel by tapping their real buttons, then compares
 * the player's saved data with what the screen shows. The helpers open a page through its menu
 * button and hand back its contents. Tests that care about saving load the section again after the
 * tap, so that they see the file and not just memory. Toasts are recorded to tell a refused action
 * from one that did nothing.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "content/menus/CardPagesView.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Summon.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/ui/BTN_SummonSummon.h"
#include "dunvarra/ui/BattleUI_Upgrade.h"
#include "dunvarra/ui/CardDetailPopup.h"
#include "dunvarra/ui/CardDetailPopup_Contents.h"
#include "dunvarra/ui/CardPage.h"
#include "dunvarra/ui/CardPage_Contents.h"
#include "dunvarra/ui/ItemCard.h"
#include "dunvarra/ui/ItemCard_Equipped.h"
#include "dunvarra/ui/UpgradePurchase.h"
#include "engine/ui/Button.h"
#include "kelvaro/statics/SummonInfo.h"
#include "support/ToastRecorder.h"

namespace {

using Dunvarra::Common::UserData;
using Engine::BigInt;
namespace Cards = Content::Menus::CardPagesView;

class CardPagesTest : public MenuTestSupport::MenuFixture {
protected:
    // Opens the page before returning its contents, so the tests work on cards that are shown.
    Dunvarra::UI::CardPage_Contents& Summons() {
        Tap(*Menus().BTN_Summons);
        return *Cards::SummonPage()->Contents();
    }
    Dunvarra::UI::CardPage_Contents& Weapons() {
        Tap(*Menus().BTN_Weapons);
        return *Cards::WeaponPage()->Contents();
    }
    // Returns null when the page shows no card with this id, so callers ask for ids the player
    // owns.
    static Dunvarra::UI::ItemCard* OwnCard(Dunvarra::UI::CardPage_Contents& page, std::string_view id) {
        for (auto* card : page.ShownOwnItemCards())
            if (card->Id() == id) return card;
        return nullptr;
    }
    // Adds up the copies, not the entries: a draw may give a card already owned, which raises its
    // Count and leaves the list as long as before. The shared name does no harm, since a name
    // before "::" is looked up without regard to functions and Cards::SummonPage() still finds the
    // namespace.
    static int Cards(const std::vector<Dunvarra::Common::SummonOwnInfo>& list) {
        int total = 0;
        for (const auto& own : list)
            total += own.Count;
        return total;
    }
    // The summons fighting in the battle now.
    static std::vector<std::string> SummonsInBattle() {
        std::vector<std::string> ids;
        // Allies can be other units too, so the cast picks out the summons, and those without
        // table data are skipped.
        for (auto* ally : Dunvarra::Battle::BattleManager::Shared()->Allies())
            if (const auto* summon = dynamic_cast<Dunvarra::Battle::Summon*>(ally))
                if (summon->Info_Summon() != nullptr) ids.push_back(summon->Info_Summon()->key);
        return ids;
    }
};

TEST_F(CardPagesTest, ADrawTakesTheGoldAddsASavedCardAndShowsItWithoutGoldOnlyTheToast) {
    auto& page = Summons();
    // A draw costs 100: 150 pays for the first and leaves 50, which is too little for the second.
    UserData::Currency().SetGold(BigInt(150));
    const int before = Cards(UserData::GetAllSummonOwnInfo());
    Tap(*page.BTN_Cheat_Gacha);
    // Reads both sections back from their files. Without this the checks would pass even if the
    // draw had changed nothing but memory.
    UserData::Load(UserData::E_UserDataType::Summon);
    UserData::Load(UserData::E_UserDataType::Currency);
    EXPECT_EQ(UserData::Currency().Gold(), BigInt(50));
    EXPECT_EQ(Cards(UserData::GetAllSummonOwnInfo()), before + 1);
    EXPECT_EQ(page.ShownOwnItemCards().size(), UserData::GetAllSummonOwnInfo().size());

    // Created after the first draw, so the one toast it records belongs to the refused one.
    TestSupport::ToastRecorder toasts;
    Tap(*page.BTN_Cheat_Gacha);
    UserData::Load(UserData::E_UserDataType::Summon);
    EXPECT_EQ(UserData::Currency().Gold(), BigInt(50));
    EXPECT_EQ(Cards(UserData::GetAllSummonOwnInfo()), before + 1);
    ASSERT_EQ(toasts.toasts.size(), 1u);
    EXPECT_EQ(toasts.toasts[0].itemType, Dunvarra::Common::E_ItemType::GOLD);
}

TEST_F(CardPagesTest, OwnedCardsAreListedByRarityThenIdAndALevelUpSpendsTheDuplicates) {
    const std::string id = "A_N_Death";
    const int need = UserData::GetSummonNextLevelUpRequireAmount(id);
    // Adds as many copies as the level-up needs. The count is read afterwards, so the later check
    // sees exactly that number taken away.
    UserData::AddSummonCard(id, need);
    const int count = UserData::GetSummonOwnInfo(id)->Count;
    auto& page = Summons();
    std::vector<std::pair<int, std::string>> shown;
    for (auto* card : page.ShownOwnItemCards())
        shown.emplace_back(UserData::GetSummonOwnInfo(card->Id())->Rarity, card->Id());
    // Pairs compare by their first part and then by the second, which is the order by rarity and
    // then by id.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));

    Tap(*OwnCard(page, id)->BTN_ItemCard());
    auto& detail = *Cards::SummonDetail()->Contents();
    ASSERT_TRUE(Cards::SummonDetail()->GetGameObject().ActiveSelf());
    Tap(*detail.BTN_LevelUp);
    UserData::Load(UserData::E_UserDataType::Summon);
    EXPECT_EQ(UserData::GetSummonOwnInfo(id)->Level, 2);
    EXPECT_EQ(UserData::GetSummonOwnInfo(id)->Count, count - need);
    // The popup stays open and must show the new level without being opened again.
    EXPECT_EQ(detail.TMP_Level->GetText(), "Lv.2");
    EXPECT_TRUE(Cards::SummonDetail()->GetGameObject().ActiveSelf());
}

TEST_F(CardPagesTest, PlacingASummonIntoASlotRebuildsTheSummonsInBattle) {
    auto& page = Summons();
    const std::string id = "A_S_Death";
    // The card must start outside the slots, because the same button takes an equipped card out.
    ASSERT_FALSE(UserData::CheckSummonEquipped(id));
    Tap(*OwnCard(page, id)->BTN_ItemCard());
    Tap(*Cards::SummonDetail()->Contents()->BTN_Equip);
    // The equip button does not place the card yet. It makes the card a candidate and points an
    // arrow at the slot; the tap on the slot then completes the move and clears the arrow.
    ASSERT_TRUE(page.CurSelectedEquipCandidate().has_value());
    ASSERT_TRUE(page.EquipItemCards()[0]->VisibleFocusingArrow());
    Tap(*page.EquipItemCards()[0]->BTN_ItemCard());
    EXPECT_TRUE(UserData::CheckSummonEquipped(id));
    EXPECT_FALSE(page.EquipItemCards()[0]->VisibleFocusingArrow());
    EXPECT_EQ(page.EquipItemCards()[0]->Id(), id);
    // The battle takes up the new line-up while it runs, so it gets a second of play before its
    // allies are listed.
    RunSeconds(1.0);
    const auto inBattle = SummonsInBattle();
    EXPECT_NE(std::find(inBattle.begin(), inBattle.end(), id), inBattle.end());
}

TEST_F(CardPagesTest, TheLastEquippedWeaponCannotBeTakenOut) {
    auto& page = Weapons();
    // With exactly one weapon equipped, taking it out would leave none, and that is what must be
    // refused.
    ASSERT_EQ(UserData::GetEquippedWeaponCount(), 1);
    auto* slot = page.EquipItemCards()[0];
    const std::string id = slot->Id();
    ASSERT_FALSE(id.empty());
    Tap(*slot->BTN_ItemCard());
    TestSupport::ToastRecorder toasts;
    Tap(*Cards::WeaponDetail()->Contents()->BTN_Equip);
    EXPECT_TRUE(UserData::CheckWeaponEquipped(id));
    EXPECT_TRUE(Cards::WeaponDetail()->GetGameObject().ActiveSelf());
    ASSERT_EQ(toasts.toasts.size(), 1u);
    // This refusal concerns no currency, so its item type is NONE, unlike the GOLD of a draw that
    // cannot be paid.
    EXPECT_EQ(toasts.toasts[0].itemType, Dunvarra::Common::E_ItemType::NONE);
}

class UpgradePanelTest : public MenuTestSupport::MenuFixture {
protected:
    // Shows the panel, switches to the upgrade contents and runs a frame, so that the buttons are
    // ready to be tapped.
    Dunvarra::UI::BattleUI_Upgrade& Panel() {
        auto& panel = *Cards::UpgradePanel();
        panel.Show();
        panel.ShowContents_Upgrade();
        RunFrame();
        return panel;
    }
    // Finds the button by the name of its game object. A missing button throws and so fails the
    // test with a clear reason.
    static Engine::UI::Button& BuyButton(Dunvarra::UI::BattleUI_Upgrade& panel) {
        for (auto* button :
             panel.Anchor_Contents_Upgrade()->GetComponentsInChildren<Engine::UI::Button>(true))
            if (button->GetGameObject().Name() == "BTN_LevelUp") return *button;
        throw std::logic_error("no button");
    }
};

TEST_F(UpgradePanelTest, ATapBuysOneLevelAndWithoutGoldNothing) {
    auto& panel = Panel();
    const int level = UserData::Currency().Level();
    const BigInt price = UserData::GetUpgradeCost(Dunvarra::Common::E_UpgradeCategory::CritRate);
    // Exactly 3 gold more than the price. What is left shows that the full price was taken once,
    // and 3 is too little for the next level.
    UserData::Currency().SetGold(price + BigInt(3));
    Tap(BuyButton(panel));
    EXPECT_EQ(UserData::Currency().Level(), level + 1);
    EXPECT_EQ(UserData::Currency().Gold(), BigInt(3));
    EXPECT_EQ(panel.TMP_CurLevel()->GetText(), "Lv." + std::to_string(level + 1));
    Tap(BuyButton(panel));
    EXPECT_EQ(UserData::Currency().Level(), level + 1);
    EXPECT_EQ(UserData::Currency().Gold(), BigInt(3));
}

TEST_F(UpgradePanelTest, ATenSecondHoldBuysInBoundedStepsAndWithoutGoldCostsNothing) {
    auto& panel = Panel();
    // An amount beyond 64 bits, large enough for the hold to buy more than 1000 levels.
    const BigInt start = BigInt::Parse("1000000000000000000000000000000").value();
    UserData::Currency().SetGold(start);
    const int level = UserData::Currency().Level();
    long long most = 0;
    long long before = Dunvarra::UI::UpgradePurchase::PricesRead();
    // The callback notes how many prices were read since it last ran and keeps the largest number,
    // so one overlong step cannot hide behind a good average.
    Hold(BuyButton(panel), 10.0, [&] {
        const long long now = Dunvarra::UI::UpgradePurchase::PricesRead();
        most = std::max(most, now - before);
        before = now;
    });
    Release(BuyButton(panel));
    const int bought = UserData::Currency().Level() - level;
    EXPECT_GT(bought, 1000);
    // Reading prices is what makes a long hold expensive, so the limit is set on the reads in one
    // step and not on the levels bought.
    EXPECT_LE(most, Dunvarra::UI::UpgradePurchase::MaxNewPricesPerCall + 1);
    EXPECT_GE(UserData::GetCurLevel(Dunvarra::Common::E_UpgradeCategory::CritRate), level + bought - 1);
    EXPECT_LT(UserData::Currency().Gold(), start);

    // Without gold a hold buys nothing and costs nothing (the battle's experience may still
    // raise the level, so the price level tells the purchases).
    UserData::Currency().SetGold(BigInt(0));
    const int after = UserData::GetCurLevel(Dunvarra::Common::E_UpgradeCategory::CritRate);
    Hold(BuyButton(panel), 3.0, [] {});
    Release(BuyButton(panel));
    EXPECT_EQ(UserData::GetCurLevel(Dunvarra::Common::E_UpgradeCategory::CritRate), after);
    EXPECT_EQ(UserData::Currency().Gold(), BigInt(0));
}

// The picks cost 1 .. 5 elixir out of 5: the fifth takes it all, another is then refused, and a
// refund lets it through. Every selection grants a card and equips the summon in its slot.
TEST_F(UpgradePanelTest, SummonPicksPayElixirGrantACardAndRefundOnUncheck) {
    // The panel is opened by hand here because Panel() would switch to the upgrade contents.
    auto& panel = *Cards::UpgradePanel();
    panel.Show();
    panel.ShowContents_Summon();
    RunFrame();
    auto& picks = panel.BTN_Summons();
    // Stops the test before the picks are indexed from 0 to 4.
    ASSERT_EQ(picks.size(), 5u);
    auto& last = *picks[4];
    const int cards = UserData::GetSummonOwnInfo(last.SummonKey())->Count;
    Tap(last);
    EXPECT_TRUE(last.IsChecked());
    EXPECT_EQ(panel.CurElixir(), 0);
    EXPECT_LT(panel.TMP_CurElixir()->GetColor().g, 0.5f) << "an empty counter is red";
    EXPECT_EQ(UserData::GetSummonOwnInfo(last.SummonKey())->Count, cards + 1);
    // The slot has the same index as the pick: the fifth pick fills slot 4.
    EXPECT_EQ(UserData::GetSummonEquipList()[4]->Id, last.SummonKey());

    // The first pick costs 1 and the counter stands at 0, so the tap must leave it unchecked.
    Tap(*picks[0]);
    EXPECT_FALSE(picks[0]->IsChecked()) << "no elixir left";
    // A second tap on a checked pick takes it back: the 5 elixir return and the summon leaves its
    // slot. The first pick can then be paid, and 5 minus 1 leaves 4.
    Tap(last);
    EXPECT_FALSE(last.IsChecked());
    EXPECT_EQ(panel.CurElixir(), 5);
    EXPECT_FALSE(UserData::CheckSummonEquipped(last.SummonKey()));
    Tap(*picks[0]);
    EXPECT_TRUE(picks[0]->IsChecked());
    EXPECT_EQ(panel.CurElixir(), 4);
}

}  // namespace
