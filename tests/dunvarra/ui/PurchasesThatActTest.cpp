// Every purchase acts in battle as its page says: bought through the pages, read back from the
// battle and from the saves.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "content/menus/CardPagesView.h"
#include "dunvarra/TorvinExtension_Numbers.h"
#include "dunvarra/battle/ai/AI_Player.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_Top.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/unit/Summon.h"
#include "dunvarra/battle/weapon/BattleWeapon.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/common/UserData_Upgrade.h"
#include "dunvarra/ui/BattleUI_Upgrade.h"
#include "dunvarra/ui/Page_Upgrade.h"
#include "dunvarra/ui/Page_Upgrade_Contents.h"
#include "dunvarra/ui/UI_UpgradeSlot.h"
#include "engine/ui/Button.h"
#include "kelvaro/statics/SummonInfo.h"
#include "kelvaro/statics/WeaponInfo.h"

namespace {

using Dunvarra::Common::E_UpgradeCategory;
using Dunvarra::Common::UserData;
using Engine::BigInt;
namespace Cards = Content::Menus::CardPagesView;

class PurchasesThatActTest : public MenuTestSupport::MenuFixture {
protected:
    void OpenStatPage() { Tap(*Menus().BTN_Upgrades); }

    Dunvarra::UI::UI_UpgradeSlot& Slot(E_UpgradeCategory category) const {
        for (auto* slot : Root().Page_Upgrade()->Contents()->Slots())
            if (slot->UpgCate() == category) return *slot;
        throw std::logic_error("no slot");
    }

    // Sets the level before the page shows it, with gold for `levels` more purchases and 7 over.
    void Prepare(E_UpgradeCategory category, int level, int levels) {
        UserData::Upgrade().SetLevel(category, level);
        ThePlayer().ReApplyStat();
        BigInt gold(7);
        for (int i = 0; i < levels; ++i)
            gold += Dunvarra::Common::LocalDataManager::SamplePowGraph(
                category == E_UpgradeCategory::CritRate ? "PG_UPG_CRITRATE" : "PG_UPG_ATKSPD", level + i);
        UserData::Currency().SetGold(gold);
    }

    static std::pair<int, BigInt> Saved(E_UpgradeCategory category) {
        UserData::Load(UserData::E_UserDataType::Upgrade);
        UserData::Load(UserData::E_UserDataType::Currency);
        return {UserData::GetCurLevel(category), UserData::Currency().Gold()};
    }
};

// The attack-speed purchase shortens the basic attack's cool-down in battle by the share its slot
// shows, up to the tables' cap; critical rate stops at 100 %. At the top the slot shows its
// maximum and a tap takes no gold.
TEST_F(PurchasesThatActTest, AttackSpeedAndCriticalRateActUpToTheirMaximumAndThenSellNothing) {
    struct Case {
        E_UpgradeCategory category;
        float (*shown)(const Dunvarra::Battle::UnitStat&);
    };
    const Case cases[] = {
        {E_UpgradeCategory::AtkSpd, [](const Dunvarra::Battle::UnitStat& s) { return s.AtkSpdRate_Add; }},
        {E_UpgradeCategory::CritRate, [](const Dunvarra::Battle::UnitStat& s) { return s.CritRate; }},
    };
    OpenStatPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.category));
        const int top = UserData::GetUpgradeMaxLevel(c.category);
        ASSERT_LT(top, 100000) << "the stat has a maximum";
        Prepare(c.category, top - 1, 1);
        auto& slot = Slot(c.category);
        Tap(*slot.BTN_Upgrade);
        EXPECT_EQ(Saved(c.category), std::make_pair(top, BigInt(7)));
        EXPECT_EQ(slot.TMP_CostAmount->GetText(), "MAX");
        UserData::Currency().SetGold(BigInt(1000000));
        UserData::Save(UserData::E_UserDataType::Currency);
        Tap(*slot.BTN_Upgrade);
        EXPECT_EQ(Saved(c.category), std::make_pair(top, BigInt(1000000))) << "no gold taken at the top";
        // A save with levels past the top (bought before the cap) reads as the top.
        UserData::Upgrade().SetLevel(c.category, top + 50);
        EXPECT_FLOAT_EQ(c.shown(UserData::GetPlayerStat()), c.shown(ThePlayer().Stat()));
    }
    EXPECT_EQ(ThePlayer().Stat().CritRate, 1.0f);

    // The battle's cool-down: the weapon's, shortened by the bonus the slot shows.
    const float bonus = ThePlayer().Stat().AtkSpdRate_Add;
    ASSERT_GT(bonus, 0.0f);
    // Until the player's first basic attack at the first enemies.
    const float unset = ThePlayer().AI()->LastBasicAttackCoolDown();
    for (int frame = 0; frame < 60 * 30 && ThePlayer().AI()->LastBasicAttackCoolDown() == unset; ++frame)
        RunFrame();
    const float weaponCool = ThePlayer().GetCurWeapon()->Info()->BA_CoolTime;
    EXPECT_FLOAT_EQ(ThePlayer().AI()->LastBasicAttackCoolDown(), weaponCool / (1.0f + bonus));
}

// A level bought in the battle's panel keeps the critical-rate upgrade's level, and its price is
// the critical-rate curve read at the player's level.
TEST_F(PurchasesThatActTest, APanelLevelLeavesTheCriticalRateLevelAlone) {
    UserData::Upgrade().SetLevel(E_UpgradeCategory::CritRate, 40);
    UserData::Save(UserData::E_UserDataType::Upgrade);
    auto& panel = *Cards::UpgradePanel();
    panel.Show();
    panel.ShowContents_Upgrade();
    RunFrame();
    const int level = UserData::Currency().Level();
    const BigInt price = Dunvarra::Common::LocalDataManager::SamplePowGraph("PG_UPG_CRITRATE", level);
    EXPECT_EQ(UserData::GetLevelUpCost(), price);
    UserData::Currency().SetGold(price);
    for (auto* button : panel.Anchor_Contents_Upgrade()->GetComponentsInChildren<Engine::UI::Button>(true))
        if (button->GetGameObject().Name() == "BTN_LevelUp") Tap(*button);
    EXPECT_EQ(UserData::Currency().Level(), level + 1);
    EXPECT_EQ(Saved(E_UpgradeCategory::CritRate), std::make_pair(40, BigInt(0)));
}

// The power shown on the HUD and the stat page is the same measure, raised by a purchase.
TEST_F(PurchasesThatActTest, TotalPowerRisesWithAnAttackPurchaseAndReadsTheSameEverywhere) {
    OpenStatPage();
    const BigInt before = UserData::TotalPower();
    UserData::Currency().SetGold(UserData::GetUpgradeCost(E_UpgradeCategory::Atk));
    Tap(*Slot(E_UpgradeCategory::Atk).BTN_Upgrade);
    const BigInt after = UserData::TotalPower();
    EXPECT_GT(after, before);
    const std::string shown = Dunvarra::TorvinExtension::ToDigitString(after);
    EXPECT_EQ(Root().Page_Upgrade()->Contents()->TMP_TotalPower->GetText(), shown);
    EXPECT_EQ(BattleManager().BattleUIMain()->TopUI()->TMP_TotalPower()->GetText(), shown);
}

// A summon card's level raises the attack it fights with and its page shows; a weapon card's level
// raises its equip effect, which raises the player's attack while it is equipped.
TEST_F(PurchasesThatActTest, CardLevelsRaiseTheNumbersTheirPagesShow) {
    const std::string summon = "A_S_Death";
    UserData::EquipSummonAt(0, summon);
    const BigInt attackBefore = UserData::GetSummonAttack(summon);
    UserData::AddSummonCard(summon, UserData::GetSummonNextLevelUpRequireAmount(summon));
    ASSERT_TRUE(UserData::LevelUpSummon(summon, false));
    const BigInt attackAfter = UserData::GetSummonAttack(summon);
    EXPECT_GT(attackAfter, attackBefore);
    BattleManager().RefreshSummonsInBattle();
    RunSeconds(1.0);
    bool found = false;
    for (auto* ally : BattleManager().Allies())
        if (const auto* unit = dynamic_cast<Dunvarra::Battle::Summon*>(ally);
            unit != nullptr && unit->Info_Summon() != nullptr && unit->Info_Summon()->key == summon) {
            EXPECT_EQ(unit->Stat().Attack, attackAfter);
            found = true;
        }
    EXPECT_TRUE(found);

    UserData::Upgrade().SetLevel(E_UpgradeCategory::Atk, 100);  // an attack big enough to show a few percent
    const std::string weapon = UserData::GetWeaponEquipList()[0]->Id;
    const float effect = UserData::GetWeaponEquipEffect(weapon);
    const BigInt attack = UserData::GetPlayerStat().Attack;
    UserData::AddWeaponCard(weapon, UserData::GetWeaponNextLevelUpRequireAmount(weapon));
    ASSERT_TRUE(UserData::LevelUpWeapon(weapon, false));
    EXPECT_GT(UserData::GetWeaponEquipEffect(weapon), effect);
    EXPECT_GT(UserData::GetPlayerStat().Attack, attack);
}

}  // namespace
