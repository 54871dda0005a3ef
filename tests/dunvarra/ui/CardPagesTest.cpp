#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "content/menus/CardPagesView.h"
#include "dunvarra/Config.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/summon/BattleSummonAlignManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/unit/Summon.h"
#include "dunvarra/common/E_Rarity.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/ui/BTN_SummonSummon.h"
#include "dunvarra/ui/BattleUI_Upgrade.h"
#include "dunvarra/ui/CardDetailPopup.h"
#include "dunvarra/ui/CardDetailPopup_Contents.h"
#include "dunvarra/ui/CardPage.h"
#include "dunvarra/ui/CardPage_Contents.h"
#include "dunvarra/ui/DrawRevealPopup.h"
#include "dunvarra/ui/ItemCard.h"
#include "dunvarra/ui/ItemCard_Equipped.h"
#include "dunvarra/ui/SettingsPopup.h"
#include "dunvarra/ui/UpgradePurchase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kelvaro/statics/ExtensionMethod.h"
#include "kelvaro/statics/SummonInfo.h"
#include "support/ToastRecorder.h"

namespace {

using Dunvarra::Common::UserData;
using Engine::BigInt;
namespace Cards = Content::Menus::CardPagesView;

class CardPagesTest : public MenuTestSupport::MenuFixture {
protected:
    Dunvarra::UI::CardPage_Contents& Summons() {
        Tap(*Menus().BTN_Summons);
        return *Cards::SummonPage()->Contents();
    }
    Dunvarra::UI::CardPage_Contents& Weapons() {
        Tap(*Menus().BTN_Weapons);
        return *Cards::WeaponPage()->Contents();
    }
    static Dunvarra::UI::ItemCard* OwnCard(Dunvarra::UI::CardPage_Contents& page, std::string_view id) {
        for (auto* card : page.ShownOwnItemCards())
            if (card->Id() == id) return card;
        return nullptr;
    }
    // Taps the draw's reveal away (a tap finishes it, the next closes it).
    void DismissReveal() {
        Dunvarra::UI::DrawRevealPopup* reveal = Cards::DrawReveal();
        for (int tap = 0; tap < 3 && reveal->GetGameObject().ActiveSelf(); ++tap)
            Tap(*reveal);
    }
    static int Cards(const std::vector<Dunvarra::Common::SummonOwnInfo>& list) {
        int total = 0;
        for (const auto& own : list)
            total += own.Count;
        return total;
    }
    // The summons fighting in the battle now.
    static std::vector<std::string> SummonsInBattle() {
        std::vector<std::string> ids;
        for (auto* ally : Dunvarra::Battle::BattleManager::Shared()->Allies())
            if (const auto* summon = dynamic_cast<Dunvarra::Battle::Summon*>(ally))
                if (summon->Info_Summon() != nullptr) ids.push_back(summon->Info_Summon()->key);
        return ids;
    }
};

TEST_F(CardPagesTest, ADrawTakesTheGoldAddsASavedCardAndShowsItWithoutGoldOnlyTheToast) {
    auto& page = Summons();
    UserData::Currency().SetGold(BigInt(150));
    const int before = Cards(UserData::GetAllSummonOwnInfo());
    Tap(*page.BTN_Cheat_Gacha);
    UserData::Load(UserData::E_UserDataType::Summon);
    UserData::Load(UserData::E_UserDataType::Currency);
    EXPECT_EQ(UserData::Currency().Gold(), BigInt(50));
    EXPECT_EQ(Cards(UserData::GetAllSummonOwnInfo()), before + 1);
    EXPECT_EQ(page.ShownOwnItemCards().size(), UserData::GetAllSummonOwnInfo().size());
    DismissReveal();

    TestSupport::ToastRecorder toasts;
    Tap(*page.BTN_Cheat_Gacha);
    UserData::Load(UserData::E_UserDataType::Summon);
    EXPECT_EQ(UserData::Currency().Gold(), BigInt(50));
    EXPECT_EQ(Cards(UserData::GetAllSummonOwnInfo()), before + 1);
    ASSERT_EQ(toasts.toasts.size(), 1u);
    EXPECT_EQ(toasts.toasts[0].itemType, Dunvarra::Common::E_ItemType::GOLD);
}

// A draw opens its reveal: the drawn card with its rarity in the rarity's colour, NEW or the
// cards now held. A tap finishes the reveal, the next closes it and leaves the page open.
TEST_F(CardPagesTest, ADrawShowsItsRevealWithTheDrawnCardsRarity) {
    auto& page = Summons();
    UserData::Currency().SetGold(BigInt(100));
    Tap(*page.BTN_Cheat_Gacha);
    Dunvarra::UI::DrawRevealPopup& reveal = *Cards::DrawReveal();
    ASSERT_TRUE(reveal.GetGameObject().ActiveSelf());
    ASSERT_EQ(reveal.Results().size(), 1u);
    const Dunvarra::UI::DrawResult& drawn = reveal.Results()[0];
    const auto* record = Dunvarra::Common::LocalDataManager::GetSummonInfo(drawn.id);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(drawn.rarity, record->Rarity);
    const auto rarity = static_cast<Dunvarra::Common::E_Rarity>(record->Rarity);
    ASSERT_EQ(reveal.ShownCells().size(), 1u);
    const auto& cell = *reveal.ShownCells()[0];
    EXPECT_EQ(cell.name->GetText(), record->Name);
    EXPECT_EQ(cell.rarity->GetText(), Dunvarra::Config::GetRarityName(rarity));
    EXPECT_EQ(cell.rarity->GetColor(),
              Dunvarra::TorvinExtension::ParseColor_Hex(Dunvarra::Config::GetRarityColor(rarity)));
    EXPECT_EQ(
        cell.badge->GetText(),
        drawn.isNew ? "NEW" : "Cards " + std::to_string(drawn.count) + "/" + std::to_string(drawn.need));
    EXPECT_TRUE(reveal.Revealing());

    Tap(*page.BTN_Cheat_Gacha);  // the reveal takes the tap: it finishes, nothing is bought
    EXPECT_FALSE(reveal.Revealing());
    EXPECT_TRUE(reveal.GetGameObject().ActiveSelf());
    EXPECT_GT(cell.glow->GetColor().a, 0.0f) << "the rarity glow is lit";
    EXPECT_EQ(cell.root->GetTransform().LocalScale().x, 1.0f);
    Tap(*page.BTN_Cheat_Gacha);
    EXPECT_FALSE(reveal.GetGameObject().ActiveSelf());
    EXPECT_TRUE(Cards::SummonPage()->GetGameObject().ActiveSelf());
    EXPECT_EQ(UserData::Currency().Gold(), BigInt(0));
}

// The x10 draw takes ten prices in one spend and gives ten cards, shown at once; short of the
// ten prices it only shows the not-enough-gold toast.
TEST_F(CardPagesTest, TenDrawsGiveTenCardsForTenPrices) {
    auto& page = Weapons();
    const int price = Dunvarra::UI::CardPage_Contents::GachaCost;
    auto cards = [] {
        int total = 0;
        for (const auto& own : UserData::GetAllWeaponOwnInfo())
            total += own.Count + own.Level - 1;
        return total;
    };
    const int before = cards();
    UserData::Currency().SetGold(BigInt(10 * price + 30));
    Tap(*page.BTN_ManyGacha);
    EXPECT_EQ(UserData::Currency().Gold(), BigInt(30));
    Dunvarra::UI::DrawRevealPopup& reveal = *Cards::DrawReveal();
    ASSERT_TRUE(reveal.GetGameObject().ActiveSelf());
    EXPECT_EQ(reveal.Results().size(), 10u);
    EXPECT_EQ(reveal.ShownCells().size(), 10u);
    EXPECT_GE(cards(), before + 10 - 1) << "ten cards (a level-up may take some of them)";
    UserData::Load(UserData::E_UserDataType::Currency);
    EXPECT_EQ(UserData::Currency().Gold(), BigInt(30)) << "the spend is saved";
    Tap(*page.BTN_ManyGacha);
    Tap(*page.BTN_ManyGacha);
    ASSERT_FALSE(reveal.GetGameObject().ActiveSelf());

    TestSupport::ToastRecorder toasts;
    UserData::Currency().SetGold(BigInt(10 * price - 1));
    Tap(*page.BTN_ManyGacha);
    EXPECT_EQ(UserData::Currency().Gold(), BigInt(10 * price - 1));
    EXPECT_EQ(toasts.toasts.size(), 1u);
    EXPECT_FALSE(reveal.GetGameObject().ActiveSelf());
}

// The page tells each rarity's chance: its weight over the sum of the weights.
TEST_F(CardPagesTest, ThePageShowsTheDrawOddsPerRarity) {
    auto& page = Summons();
    const std::string odds = page.TMP_Odds->GetText();
    const struct {
        Dunvarra::Common::E_Rarity rarity;
        const char* percent;
    } shipped[] = {{Dunvarra::Common::E_Rarity::Superior, "60%"},
                   {Dunvarra::Common::E_Rarity::Legend, "2.4%"},
                   {Dunvarra::Common::E_Rarity::Ancient, "0.1%"}};
    for (const auto& row : shipped) {
        const std::string shown = Dunvarra::Config::GetRarityName(row.rarity) + " " + row.percent;
        EXPECT_NE(odds.find(shown), std::string::npos) << shown << " in " << odds;
    }
    EXPECT_EQ(odds.find(Dunvarra::Config::GetRarityName(Dunvarra::Common::E_Rarity::Normal) + " "),
              std::string::npos)
        << "a rarity the draw never gives is not listed";
}

TEST_F(CardPagesTest, OwnedCardsAreListedByRarityThenIdAndALevelUpSpendsTheDuplicates) {
    const std::string id = "A_N_Death";
    const int need = UserData::GetSummonNextLevelUpRequireAmount(id);
    UserData::AddSummonCard(id, need);
    const int count = UserData::GetSummonOwnInfo(id)->Count;
    auto& page = Summons();
    std::vector<std::pair<int, std::string>> shown;
    for (auto* card : page.ShownOwnItemCards())
        shown.emplace_back(UserData::GetSummonOwnInfo(card->Id())->Rarity, card->Id());
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));

    Tap(*OwnCard(page, id)->BTN_ItemCard());
    auto& detail = *Cards::SummonDetail()->Contents();
    ASSERT_TRUE(Cards::SummonDetail()->GetGameObject().ActiveSelf());
    Tap(*detail.BTN_LevelUp);
    UserData::Load(UserData::E_UserDataType::Summon);
    EXPECT_EQ(UserData::GetSummonOwnInfo(id)->Level, 2);
    EXPECT_EQ(UserData::GetSummonOwnInfo(id)->Count, count - need);
    EXPECT_EQ(detail.TMP_Level->GetText(), "Lv.2");
    EXPECT_TRUE(Cards::SummonDetail()->GetGameObject().ActiveSelf());
}

// A language chosen while a card page and a card's details are open rewrites both at once: the
// equip slot's and the owned card's level, and the details' name and level.
TEST_F(CardPagesTest, ANewLanguageRewritesTheOpenPageAndTheCardsDetails) {
    const std::string id = "A_N_Death";
    UserData::AddSummonCard(id, 1);
    UserData::EquipSummonAt(0, id);
    auto& page = Summons();
    Tap(*OwnCard(page, id)->BTN_ItemCard());
    auto& detail = *Cards::SummonDetail()->Contents();
    ASSERT_TRUE(Cards::SummonDetail()->GetGameObject().ActiveSelf());
    const std::string englishName = detail.TMP_Name->GetText();

    Dunvarra::UI::SettingsPopup::ChooseLanguage(Engine::SystemLanguage::German);
    const std::string level = Kelvaro::Statics::ExtensionMethod::Locale("LEVEL_SHORT", 1);
    ASSERT_EQ(level, "St.1");
    EXPECT_EQ(
        MenuTestSupport::MenuFixture::TextUnder(page.EquipItemCards()[0]->GetGameObject(), "Strip_Level"),
        level);
    EXPECT_EQ(MenuTestSupport::MenuFixture::TextUnder(OwnCard(page, id)->GetGameObject(), "Strip_Level"),
              level);
    EXPECT_EQ(detail.TMP_Level->GetText(), level);
    EXPECT_NE(detail.TMP_Name->GetText(), englishName);
    Dunvarra::UI::SettingsPopup::ChooseLanguage(Engine::SystemLanguage::English);
    EXPECT_EQ(detail.TMP_Name->GetText(), englishName);
}

// Level up all refreshes the equip slots too: an equipped card shows its new level at once.
TEST_F(CardPagesTest, LevelUpAllShowsTheNewLevelInTheEquipSlots) {
    const std::string id = "A_N_Death";
    UserData::AddSummonCard(id, UserData::GetSummonNextLevelUpRequireAmount(id));
    UserData::EquipSummonAt(0, id);
    auto& page = Summons();
    ASSERT_EQ(page.EquipItemCards()[0]->Id(), id);
    EXPECT_EQ(
        MenuTestSupport::MenuFixture::TextUnder(page.EquipItemCards()[0]->GetGameObject(), "Strip_Level"),
        "Lv.1");
    Tap(*page.BTN_LevelUpAtOnce);
    ASSERT_EQ(UserData::GetSummonOwnInfo(id)->Level, 2);
    EXPECT_EQ(
        MenuTestSupport::MenuFixture::TextUnder(page.EquipItemCards()[0]->GetGameObject(), "Strip_Level"),
        "Lv.2");
}

TEST_F(CardPagesTest, PlacingASummonIntoASlotRebuildsTheSummonsInBattle) {
    auto& page = Summons();
    const std::string id = "A_S_Death";
    ASSERT_FALSE(UserData::CheckSummonEquipped(id));
    Tap(*OwnCard(page, id)->BTN_ItemCard());
    Tap(*Cards::SummonDetail()->Contents()->BTN_Equip);
    ASSERT_TRUE(page.CurSelectedEquipCandidate().has_value());
    ASSERT_TRUE(page.EquipItemCards()[0]->VisibleFocusingArrow());
    Tap(*page.EquipItemCards()[0]->BTN_ItemCard());
    EXPECT_TRUE(UserData::CheckSummonEquipped(id));
    EXPECT_FALSE(page.EquipItemCards()[0]->VisibleFocusingArrow());
    EXPECT_EQ(page.EquipItemCards()[0]->Id(), id);
    RunSeconds(1.0);
    const auto inBattle = SummonsInBattle();
    EXPECT_NE(std::find(inBattle.begin(), inBattle.end(), id), inBattle.end());
}

// Placing summons recounts the formation's two rows by kind (ranged or melee), and so does
// the page opening on an empty set of slots.
TEST_F(CardPagesTest, PlacingSummonsRecountsTheFormationByKind) {
    struct Case {
        const char* label;
        std::vector<std::string> ids;
        int melee, range;
    };
    const Case cases[] = {
        {"none", {}, 0, 0},
        {"one ranged", {"A_N_IceMage"}, 0, 1},
        {"one melee", {"A_N_Death"}, 1, 0},
        {"two melee, one ranged", {"A_N_Nightmare", "A_N_Death", "A_N_Icicle"}, 2, 1},
        {"all five", {"A_N_IceMage", "A_N_Nightmare", "A_N_Death", "A_N_Icicle", "A_N_AngelMage"}, 2, 3},
    };
    for (const char* id : {"A_N_IceMage", "A_N_Nightmare", "A_N_Death", "A_N_Icicle", "A_N_AngelMage"})
        UserData::AddSummonCard(id, 1);
    const auto& formation = *BattleManager().Player()->SummonAlignManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        for (const auto& slot : UserData::GetSummonEquipList())
            if (slot) UserData::UnEquipSummon(slot->Id);
        auto& page = Summons();
        for (std::size_t i = 0; i < c.ids.size(); ++i) {
            ASSERT_NE(OwnCard(page, c.ids[i]), nullptr) << c.ids[i];
            Tap(*OwnCard(page, c.ids[i])->BTN_ItemCard());
            Tap(*Cards::SummonDetail()->Contents()->BTN_Equip);
            Tap(*page.EquipItemCards()[i]->BTN_ItemCard());
        }
        EXPECT_EQ(formation.MeleeCount(), c.melee);
        EXPECT_EQ(formation.RangeCount(), c.range);
        Tap(*Menus().BTN_X);
    }
}

TEST_F(CardPagesTest, TheLastEquippedWeaponCannotBeTakenOut) {
    auto& page = Weapons();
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
    EXPECT_EQ(toasts.toasts[0].itemType, Dunvarra::Common::E_ItemType::NONE);
}

class UpgradePanelTest : public MenuTestSupport::MenuFixture {
protected:
    Dunvarra::UI::BattleUI_Upgrade& Panel() {
        auto& panel = *Cards::UpgradePanel();
        panel.Show();
        panel.ShowContents_Upgrade();
        RunFrame();
        return panel;
    }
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
    const BigInt price = UserData::GetLevelUpCost();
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
    const BigInt start = BigInt::Parse("1000000000000000000000000000000").value();
    UserData::Currency().SetGold(start);
    const int level = UserData::Currency().Level();
    long long most = 0;
    long long before = Dunvarra::UI::UpgradePurchase::PricesRead();
    Hold(BuyButton(panel), 10.0, [&] {
        const long long now = Dunvarra::UI::UpgradePurchase::PricesRead();
        most = std::max(most, now - before);
        before = now;
    });
    Release(BuyButton(panel));
    const int bought = UserData::Currency().Level() - level;
    EXPECT_GT(bought, 1000);
    EXPECT_LE(most, Dunvarra::UI::UpgradePurchase::MaxNewPricesPerCall + 1);
    EXPECT_LT(UserData::Currency().Gold(), start);
    // Levels bought in the panel leave the critical-rate upgrade alone.
    EXPECT_EQ(UserData::GetCurLevel(Dunvarra::Common::E_UpgradeCategory::CritRate), 1);

    // Without gold a hold buys nothing and costs nothing (the battle's experience may still
    // raise the level, so the price level tells the purchases; its kills may pay a little gold,
    // never enough for a level here).
    UserData::Currency().SetGold(BigInt(0));
    const int after = UserData::GetCurLevel(Dunvarra::Common::E_UpgradeCategory::CritRate);
    const BigInt price = UserData::GetLevelUpCost();
    Hold(BuyButton(panel), 3.0, [] {});
    Release(BuyButton(panel));
    EXPECT_EQ(UserData::GetCurLevel(Dunvarra::Common::E_UpgradeCategory::CritRate), after);
    EXPECT_GE(UserData::Currency().Gold(), BigInt(0));
    EXPECT_LT(UserData::Currency().Gold(), price);
}

// The picks cost 1 .. 5 elixir out of 5: the fifth takes it all, another is then refused, and a
// refund lets it through. Every selection grants a card and equips the summon in its slot.
TEST_F(UpgradePanelTest, SummonPicksPayElixirGrantACardAndRefundOnUncheck) {
    auto& panel = *Cards::UpgradePanel();
    panel.Show();
    panel.ShowContents_Summon();
    RunFrame();
    auto& picks = panel.BTN_Summons();
    ASSERT_EQ(picks.size(), 5u);
    auto& last = *picks[4];
    const int cards = UserData::GetSummonOwnInfo(last.SummonKey())->Count;
    Tap(last);
    EXPECT_TRUE(last.IsChecked());
    EXPECT_EQ(panel.CurElixir(), 0);
    EXPECT_LT(panel.TMP_CurElixir()->GetColor().g, 0.5f) << "an empty counter is red";
    EXPECT_EQ(UserData::GetSummonOwnInfo(last.SummonKey())->Count, cards + 1);
    EXPECT_EQ(UserData::GetSummonEquipList()[4]->Id, last.SummonKey());

    Tap(*picks[0]);
    EXPECT_FALSE(picks[0]->IsChecked()) << "no elixir left";
    Tap(last);
    EXPECT_FALSE(last.IsChecked());
    EXPECT_EQ(panel.CurElixir(), 5);
    EXPECT_FALSE(UserData::CheckSummonEquipped(last.SummonKey()));
    Tap(*picks[0]);
    EXPECT_TRUE(picks[0]->IsChecked());
    EXPECT_EQ(panel.CurElixir(), 4);
}

}  // namespace
