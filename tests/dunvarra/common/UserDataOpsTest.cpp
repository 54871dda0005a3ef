/*
 * Runs the operations on the player's progress (spending, gains, upgrades, cards, equipping,
 * draws) and checks them through the sections in memory, the stored section text, and the recorded
 * log and toasts. Fixture tests start from an initialised UserData with an empty log. Tests that
 * need an older or extreme file write the section text with Store and then call Restart, so that
 * it goes through loading before an operation touches it. The slot-settings test has no fixture:
 * it builds its own tables and save folder for each case and resets the shared state itself.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <fmt/format.h>

#include "dunvarra/common/AwayReward.h"
#include "dunvarra/common/UserData.h"
#include "support/ProgressFixture.h"

namespace {

using Dunvarra::Common::E_ItemType;
using Dunvarra::Common::E_UpgradeCategory;
using Dunvarra::Common::UserData;
using Engine::BigInt;
using Toast = TestSupport::ToastRecorder::Toast;

class UserDataOpsTest : public TestSupport::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        UserData::Init();
        // Messages logged during Init must not count, because some tests compare the complete list
        // of errors or other messages.
        _log.Clear();
    }
};

TEST_F(UserDataOpsTest, SpendingRefusesNonPositiveAmountsAndWhatIsNotThere) {
    // Gold and gems go through the same steps; the function pointers pick the operation and the
    // balance it works on.
    struct Case {
        const char* what;
        bool (*use)(const BigInt&, bool);
        void (*set)(BigInt);
        const BigInt& (*get)();
        const char* refusal;
        Toast notEnough;
    };
    const Case cases[] = {
        {"gold",
         UserData::UseGold,
         [](BigInt v) { UserData::Currency().SetGold(std::move(v)); },
         []() -> const BigInt& { return UserData::Currency().Gold(); },
         "[UseGold] 0보다 작은 양의 골드를 사용하려 합니다!!",
         {"<color=#E51B1B>Not enough gold</color>", E_ItemType::GOLD, ""}},
        {"gems",
         UserData::UseGem,
         [](BigInt v) { UserData::Currency().SetGem(std::move(v)); },
         []() -> const BigInt& { return UserData::Currency().Gem(); },
         "[UseGold] 0보다 작은 양의 보석을 사용하려 합니다!!",
         {"<color=#E51B1B>Not enough gems</color>", E_ItemType::GEM, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 99 is one short of the price of 100 used below, so one balance serves all the refusals.
        // The later 100 shows that spending the exact balance is allowed and leaves 0.
        c.set(99);
        _log.Clear();
        // Zero and negative amounts are refused although the balance would cover them, and each
        // logs the error once, hence the count of 2.
        EXPECT_FALSE(c.use(0, true));
        EXPECT_FALSE(c.use(-5, true));
        EXPECT_EQ(_log.CountErrors(c.refusal), 2);
        EXPECT_EQ(c.get(), 99);

        EXPECT_FALSE(c.use(100, false));
        // This also covers the two refusals above: a non-positive amount is logged but shows the
        // player nothing, even with true passed. For a real shortage the flag decides whether a
        // toast appears.
        EXPECT_TRUE(_toasts.toasts.empty());
        EXPECT_FALSE(c.use(100, true));
        EXPECT_EQ(_toasts.toasts, std::vector<Toast>{c.notEnough});
        EXPECT_EQ(c.get(), 99);

        c.set(100);
        EXPECT_TRUE(c.use(100, true));
        EXPECT_EQ(c.get(), 0);
        // The next row expects to start with no toasts.
        _toasts.toasts.clear();
    }
}

TEST_F(UserDataOpsTest, GainsRefuseNonPositiveAmountsAndAreNotSavedAtOnce) {
    UserData::AddGold(0, false);
    UserData::AddGem(-1);
    UserData::AddExp(0);
    EXPECT_EQ(_log.Errors(),
              (std::vector<std::string>{"[AddGold] 0보다 작은 양의 골드를 추가하려 합니다!!",
                                        "[AddGold] 0보다 작은 양의 보석을 추가하려 합니다!!",
                                        "[AddGold] 0보다 작은 양의 경험치를 추가하려 합니다!!"}));
    // The amount is beyond the 64-bit range, so it has to come from text; the balance must keep
    // every digit of it.
    UserData::AddGold(BigInt::Parse("100000000000000000000").value(), true);
    UserData::AddGem(3);
    UserData::AddExp(250);
    EXPECT_EQ(UserData::Currency().Gold().ToString(), "100000000000000000000");
    EXPECT_EQ(UserData::Currency().Gem(), 3);
    EXPECT_EQ(UserData::Currency().Level(), 3);
    EXPECT_EQ(Stored(Type::Currency), "");  // saved at the next stage change, not here
}

TEST_F(UserDataOpsTest, LevelUpLeavesAFullBarAndOneMorePointGoesOn) {
    UserData::Currency().SetExp_Acc(420);
    ASSERT_EQ(UserData::Currency().Level(), 5);
    std::vector<int> levels;
    // The event carries the level reached and fires once per operation: going from 5 to 15 reports
    // 15 alone, not the ten levels between.
    UserData::OnChangedLevelEvent().AddListener([&](int level) { levels.push_back(level); });
    UserData::LevelUp(10);
    EXPECT_EQ(UserData::Currency().Level(), 15);
    // LevelUp stops at the very end of level 15, with the bar at exactly 1, which is why a single
    // further point is enough for level 16.
    EXPECT_EQ(UserData::Currency().GetCurLevelExpRate(), 1.0f);
    UserData::AddExp(1);
    EXPECT_EQ(UserData::Currency().Level(), 16);
    EXPECT_EQ(levels, (std::vector<int>{15, 16}));
}

TEST_F(UserDataOpsTest, AnUpgradeCostsItsGraphValueAndSavesTheLevelWithThePayment) {
    EXPECT_EQ(UserData::GetUpgradeCost(E_UpgradeCategory::Atk), 50);
    EXPECT_EQ(UserData::GetUpgradeCost(E_UpgradeCategory::CritDmg), 90);
    // An invalid category gets a very high price and a log message instead of a failure value.
    EXPECT_EQ(UserData::GetUpgradeCost(E_UpgradeCategory::None), 999999);
    EXPECT_TRUE(_log.Contains("업그레이드 카테고리 값이 잘못되었습니다!! category=None"));
    EXPECT_FALSE(UserData::TryUpgradeStat(E_UpgradeCategory::None, true));
    EXPECT_TRUE(_log.Contains("업그레이드 카테고리 선택하지 않음!!"));

    EXPECT_FALSE(UserData::TryUpgradeStat(E_UpgradeCategory::Atk, true));
    // One toast in total: the attempt without gold shows it, while the attempt with None before it
    // only logs.
    EXPECT_EQ(_toasts.toasts.size(), 1u);
    // 160 pays the first price of 50 and leaves 110, which is less than the next price of 150.
    UserData::AddGold(160, false);
    const BigInt before = UserData::TotalPower();
    std::vector<BigInt> powers;
    UserData::OnChangedTotalPower().AddListener([&](const BigInt& power) { powers.push_back(power); });
    EXPECT_TRUE(UserData::TryUpgradeStat(E_UpgradeCategory::Atk, true));
    EXPECT_EQ(UserData::GetCurLevel(E_UpgradeCategory::Atk), 2);
    EXPECT_EQ(UserData::GetUpgradeCost(E_UpgradeCategory::Atk), 150);
    EXPECT_EQ(UserData::Currency().Gold(), 110);
    // One successful upgrade raises the event once, and the value it carries is already the new
    // total.
    EXPECT_EQ(powers, std::vector<BigInt>{UserData::TotalPower()});
    EXPECT_GT(UserData::TotalPower(), before);
    // No save is called here, so the upgrade itself must have written both sections. The second
    // entry of StatLevels is the attack level, and the stored gold shows the payment.
    EXPECT_EQ(Stored(Type::Upgrade), R"({"StatLevels":[1,2,1,1,1,1]})");
    EXPECT_EQ(Stored(Type::Currency), R"({"Gem":0,"Gold":110,"Exp_Acc":0,"Exp":0,"Level":1})");
}

TEST_F(UserDataOpsTest, ThePlayerStatFollowsLevelAndUpgrades) {
    UserData::Currency().SetExp_Acc(250);  // level 3
    auto& upgrade = UserData::Upgrade();
    upgrade.SetLevel(E_UpgradeCategory::Atk, 4);
    upgrade.SetLevel(E_UpgradeCategory::Hp, 2);
    upgrade.SetLevel(E_UpgradeCategory::CritRate, 3);
    upgrade.SetLevel(E_UpgradeCategory::CritDmg, 5);
    upgrade.SetLevel(E_UpgradeCategory::AtkSpd, 2);
    const Dunvarra::Battle::UnitStat stat = UserData::GetPlayerStat();
    // Bonuses count the steps above level 1. Player level 3 gives 2 steps of 2 and attack level 4
    // gives 3 steps of 3, so attack is 10 + 4 + 9 = 23. Health is 999 + 20 + 20 = 1039 in the same
    // way.
    EXPECT_EQ(stat.Attack, 10 + 2 * 2 + 3 * 3);
    EXPECT_EQ(stat.MaxHp, 999 + 10 * 2 + 20 * 1);
    // This rate is not the one GetCritRate returns: for the same player the stat holds 0.5 and
    // GetCritRate gives 0.03, so neither can stand in for the other.
    EXPECT_EQ(stat.CritRate, 0.5f);
    EXPECT_EQ(stat.CritDmgRate_Add, 0.5f);
    EXPECT_EQ(stat.AtkSpdRate_Add, 0.5f);
    EXPECT_EQ(stat.AtkSpd, 1.5f);
    EXPECT_EQ(stat.AtkRange, 3.0f);
    EXPECT_EQ(stat.BattleRange, 4.0f);
    EXPECT_EQ(stat.MoveSpeed, 6.0f);
    // 0.03 has no exact binary form, so it is compared with a tolerance; values such as 0.5 and
    // 1.5 above are exact.
    EXPECT_FLOAT_EQ(UserData::GetCritRate(), 0.03f);
    EXPECT_FLOAT_EQ(UserData::GetCritDmgMult(), 1.25f);
}

// The power is the team's expected damage a second times its health: every change that makes the
// team stronger raises it (and its event), one that changes nothing leaves it.
TEST_F(UserDataOpsTest, TotalPowerRisesWithEveryChangeThatMakesTheTeamStronger) {
    struct Case {
        const char* what;
        void (*change)();
        bool raises;
    };
    // The rows build on each other, so their order matters. Critical damage changes nothing while
    // there is no critical rate and raises the power once the rate has gone up. Level 60 of
    // critical rate changes nothing because level 50 has already reached the cap.
    const Case cases[] = {
        {"attack upgrade", [] { UserData::Upgrade().LevelUp(E_UpgradeCategory::Atk); }, true},
        {"health upgrade", [] { UserData::Upgrade().LevelUp(E_UpgradeCategory::Hp); }, true},
        {"attack-speed upgrade", [] { UserData::Upgrade().LevelUp(E_UpgradeCategory::AtkSpd); }, true},
        {"critical damage without critical rate",
         [] { UserData::Upgrade().LevelUp(E_UpgradeCategory::CritDmg); }, false},
        {"critical rate", [] { UserData::Upgrade().LevelUp(E_UpgradeCategory::CritRate); }, true},
        {"critical damage", [] { UserData::Upgrade().LevelUp(E_UpgradeCategory::CritDmg); }, true},
        {"critical rate past 100 %", [] { UserData::Upgrade().SetLevel(E_UpgradeCategory::CritRate, 50); },
         true},
        {"more critical rate at 100 %", [] { UserData::Upgrade().SetLevel(E_UpgradeCategory::CritRate, 60); },
         false},
        {"a player level", [] { UserData::LevelUp(1); }, true},
        {"a summon equipped", [] { UserData::EquipSummonAt(0, "A_N_Death"); }, true},
        {"an equipped summon's card level",
         [] { UserData::AddSummonCard("A_N_Death", 2), UserData::LevelUpSummon("A_N_Death", false); }, true},
        {"a slot whose card is not owned", [] { UserData::Summon().EquipList()[1] = "A_N_Unknown"; }, false},
    };
    std::vector<BigInt> raised;
    UserData::OnChangedTotalPower().AddListener([&](const BigInt& power) { raised.push_back(power); });
    BigInt before = UserData::TotalPower();
    EXPECT_GT(before, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        raised.clear();
        c.change();
        // Some rows change a section directly, so the total is recalculated here for all of them.
        // Exactly one event is expected for a raising row, so recalculating an unchanged total
        // must stay silent.
        UserData::UpdateTotalPower();
        const BigInt now = UserData::TotalPower();
        if (c.raises) {
            EXPECT_GT(now, before);
            EXPECT_EQ(raised, std::vector<BigInt>{now});
        } else {
            EXPECT_EQ(now, before);
            EXPECT_TRUE(raised.empty());
        }
        before = now;
    }
    // Without a stat the power is 0, and a card that is not owned has no stat, in line with the
    // last row above.
    EXPECT_EQ(UserData::GetPowerByStat(std::nullopt), 0);
    EXPECT_FALSE(UserData::GetSummonStat("A_N_Unknown"));
}

TEST_F(UserDataOpsTest, CardsAreAddedCountedLevelledAndSavedEachTime) {
    // The new save already holds one of this card, so adding 3 returns a count of 4.
    EXPECT_EQ(UserData::AddSummonCard("A_N_Death", 3), 4);
    EXPECT_NE(Stored(Type::Summon).find(R"({"Id":"A_N_Death","Level":1,"Count":4,"Rarity":0})"),
              std::string::npos);
    EXPECT_EQ(UserData::AddWeaponCard("W_R_RV", 1), 1);
    // The rarity was not passed in when the card was added; the operation fills it in for a new
    // entry.
    EXPECT_EQ(UserData::GetWeaponOwnInfo("W_R_RV")->Rarity, 3);
    // -1 marks a refused amount, as opposed to the new count that a successful call returns.
    EXPECT_EQ(UserData::AddWeaponCard("W_R_RV", 0), -1);
    EXPECT_EQ(UserData::AddSummonCard("A_N_Death", -2), -1);
    EXPECT_TRUE(_log.Contains("무기 0개 이하를 추가하려 합니다!!"));
    EXPECT_TRUE(_log.Contains("소환수 0개 이하를 추가하려 합니다!!"));
    EXPECT_FALSE(UserData::GetSummonOwnInfo("A_R_None"));
    EXPECT_TRUE(_log.Contains("찾는 소환수가 존재하지 않습니다. id=A_R_None"));
    EXPECT_FALSE(UserData::GetWeaponOwnInfo("W_R_None"));
    EXPECT_TRUE(_log.Contains("찾는 무기가 존재하지 않습니다. id=W_R_None"));

    std::optional<Dunvarra::Common::SummonOwnInfo> found;
    EXPECT_TRUE(UserData::CheckSummonCardExists("A_N_Death", found));
    EXPECT_EQ(found->Count, 4);
    // A failed lookup also empties the output, so the card found by the call before cannot be
    // mistaken for a result.
    EXPECT_FALSE(UserData::CheckSummonCardExists("A_R_None", found));
    EXPECT_FALSE(found);

    EXPECT_EQ(UserData::GetSummonNextLevelUpRequireAmount("A_N_Death"), 2);
    // A card that is not owned reports a very high requirement rather than an error value.
    EXPECT_EQ(UserData::GetSummonNextLevelUpRequireAmount("A_R_None"), 9999999);
    EXPECT_TRUE(UserData::CheckSummonLevelUpAble("A_N_Death"));
    EXPECT_FALSE(UserData::CheckSummonLevelUpAble("A_N_IceMage"));
    // This fails without a toast although true is passed; the list compared below holds only the
    // weapon's.
    EXPECT_FALSE(UserData::LevelUpSummon("A_R_None", true));

    EXPECT_FALSE(UserData::LevelUpWeapon("W_R_RV", true));
    EXPECT_EQ(_toasts.toasts, (std::vector<Toast>{{"Not enough weapon cards", E_ItemType::NONE, ""}}));
    EXPECT_FALSE(UserData::CheckSummonCardEnough("A_N_IceMage", 2, true));
    EXPECT_EQ(_toasts.toasts.back(), (Toast{"Not enough summon cards", E_ItemType::NONE, ""}));
    // The call takes the number of cards from its caller and does not hold it against the table.
    // LevelUpWeapon has just refused with this single card, yet here it buys level 2 and leaves
    // Count 0.
    EXPECT_TRUE(UserData::UseWeaponCard("W_R_RV", 1, false));
    EXPECT_EQ(UserData::GetWeaponOwnInfo("W_R_RV")->Level, 2);
    EXPECT_NE(Stored(Type::Weapon).find(R"({"Id":"W_R_RV","Level":2,"Count":0,"Rarity":3})"),
              std::string::npos);
}

TEST_F(UserDataOpsTest, LevelUpEverythingLevelsEachCardAsFarAsItsCardsGo) {
    UserData::AddSummonCard("A_N_Death", 4);   // Count 5, two cards per level: two levels, 1 left
    UserData::AddSummonCard("A_N_Icicle", 6);  // Count 7: levels 1, 2, 3 need 2 each; level 4 needs 5
    EXPECT_TRUE(UserData::CheckSummonLevelUpAble_AnyOne());
    // The result maps each id to the levels it gained; cards that gained none are left out rather
    // than listed with 0.
    const std::map<std::string, int> levelled = UserData::LevelUpAllAvailableSummon();
    EXPECT_EQ(levelled, (std::map<std::string, int>{{"A_N_Death", 2}, {"A_N_Icicle", 3}}));
    EXPECT_EQ(UserData::GetSummonOwnInfo("A_N_Death")->Count, 1);
    EXPECT_EQ(UserData::GetSummonOwnInfo("A_N_Icicle")->Level, 4);
    EXPECT_FALSE(UserData::CheckSummonLevelUpAble_AnyOne());
    EXPECT_TRUE(UserData::LevelUpAllAvailableWeapon().empty());
    // Running out of cards is how the batch normally ends, so it shows no shortage toast.
    EXPECT_TRUE(_toasts.toasts.empty());
}

// A hand-edited file can hold any int; the operations stay in range and finish at once.
TEST_F(UserDataOpsTest, ExtremeStoredNumbersStayInRange) {
    // The first card has no Level and loads as level 1. The second is already at the largest int,
    // so its 100 cards must buy nothing.
    Store(Type::Summon,
          R"({"EquipList":["A_N_Death","A_N_Death"],"OwnList":[{"Id":"A_N_Death","Count":2147483647},)"
          R"({"Id":"A_N_Icicle","Level":2147483647,"Count":100}]})");
    Store(Type::Upgrade, R"({"StatLevels":[1,2147483647,-2147483648,2147483647,2147483647,2147483647]})");
    Restart();
    const auto levelled = UserData::LevelUpAllAvailableSummon();
    // Levels 1 to 3 take 2 cards each and level 4 takes 5; beyond the table's rows, 5 per level.
    EXPECT_EQ(levelled, (std::map<std::string, int>{{"A_N_Death", 4 + (2147483647 - 11) / 5}}));
    EXPECT_EQ(UserData::GetSummonOwnInfo("A_N_Death")->Level, 5 + (2147483647 - 11) / 5);
    EXPECT_EQ(UserData::GetSummonOwnInfo("A_N_Death")->Count, 1);
    EXPECT_FALSE(UserData::UseSummonCard("A_N_Icicle", 5, false));  // already at the top level
    EXPECT_NE(Stored(Type::Summon).find(R"("Level":429496732,"Count":1)"), std::string::npos);

    // The level is already the largest int and stays there instead of wrapping to a negative
    // number.
    EXPECT_EQ(UserData::Upgrade().LevelUp(E_UpgradeCategory::Atk), 2147483647);
    UserData::UpdateTotalPower();
    EXPECT_GT(UserData::TotalPower(), BigInt(2147483647));  // big integers: no cap at the int range
    const Dunvarra::Battle::UnitStat stat = UserData::GetPlayerStat();  // wraps like 32-bit arithmetic
    // Only the product wraps: 3 * 2147483646 = 6442450938, which is 2147483642 in 32 bits. The
    // base of 10 is added afterwards in wider arithmetic, giving 2147483652, above the int range.
    // The unsigned factors keep the wrap well defined in the test itself.
    EXPECT_EQ(stat.Attack, BigInt(10LL + static_cast<std::int32_t>(3u * 2147483646u)));
}

TEST_F(UserDataOpsTest, EquippingChecksTheSlotAndTheCardThenSaves) {
    _log.Clear();
    UserData::EquipSummonAt(4, "A_N_Death");
    UserData::EquipSummonAt(-1, "A_N_Death");
    UserData::EquipSummonAt(0, "A_R_None");
    UserData::EquipWeaponAt(2, "W_N_RV");
    // Refused equips are logged below error level and leave the slots alone, as the list compared
    // further down shows.
    EXPECT_EQ(_log.Others(),
              (std::vector<std::string>{"장착하려는 소환수가 index가 범위 밖입니다! (0~3가능) : 4",
                                        "장착하려는 소환수가 index가 범위 밖입니다! (0~3가능) : -1",
                                        "소지하지 않은 소환수를 장착하려 합니다! id=A_R_None",
                                        "장착하려는 무기가 index가 범위 밖입니다! (0~1가능) : 2"}));
    EXPECT_TRUE(_log.Errors().empty());

    UserData::EquipSummonAt(1, "A_N_Death");
    UserData::EquipSummonAt(3, "A_N_Death");  // the same card may stand in two slots
    EXPECT_EQ(UserData::Summon().EquipList(), (std::vector<std::string>{"", "A_N_Death", "", "A_N_Death"}));
    EXPECT_TRUE(UserData::CheckSummonEquipped("A_N_Death"));
    // Only the first slot holding the card is cleared: slot 1 becomes empty and slot 3 keeps its
    // copy.
    UserData::UnEquipSummon("A_N_Death");
    EXPECT_TRUE(Stored(Type::Summon).starts_with(R"({"EquipList":["","","","A_N_Death"],"OwnList")"));
    UserData::UnEquipSummon("A_N_IceMage");
    EXPECT_TRUE(_log.Contains("장착하지 않은 소환수를 해제하려 합니다! : A_N_IceMage"));

    // The result has one entry per slot, with no value for an empty one, so positions still match
    // slot numbers.
    const auto list = UserData::GetSummonEquipList();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_FALSE(list[0]);
    EXPECT_EQ(list[3]->Id, "A_N_Death");
}

TEST_F(UserDataOpsTest, TheLastEquippedWeaponStays) {
    // The new save has this single weapon equipped, and taking it off would leave the player with
    // none.
    UserData::UnEquipWeapon("W_N_RV");
    EXPECT_TRUE(_log.Contains("마지막 장착된 무기를 해제하려 합니다!! 이것은 시스템상 버그입니다!!!"));
    EXPECT_EQ(UserData::GetEquippedWeaponCount(), 1);

    // Equipping needs an owned card, so the card is added first. Only with two weapons equipped
    // can the first one be taken off.
    UserData::AddWeaponCard("W_S_SG", 1);
    UserData::EquipWeaponAt(1, "W_S_SG");
    EXPECT_EQ(UserData::GetEquippedWeaponCount(), 2);
    UserData::UnEquipWeapon("W_N_RV");
    // The remaining weapon stays in slot 1; the list does not close up towards slot 0.
    EXPECT_EQ(UserData::Weapon().EquipList(), (std::vector<std::string>{"", "W_S_SG"}));
    EXPECT_FALSE(UserData::CheckWeaponEquipped("W_N_RV"));
    EXPECT_EQ(UserData::GetWeaponEquipList()[1]->Id, "W_S_SG");
}

TEST_F(UserDataOpsTest, ASlotListShorterThanTheSlotCountGrowsWhenEquipping) {
    Store(Type::Weapon, R"({"EquipList":["W_N_RV"],"OwnList":[{"Id":"W_N_RV"},{"Id":"W_S_SG"}]})");
    Restart();
    // Loading keeps the short list as stored. Reading the slots fills up the missing one in its
    // result, and only equipping lengthens the list itself.
    EXPECT_EQ(UserData::Weapon().EquipList().size(), 1u);
    EXPECT_EQ(UserData::GetWeaponEquipList().size(), 2u);  // every current slot, the new one empty
    UserData::EquipWeaponAt(1, "W_S_SG");
    EXPECT_EQ(UserData::Weapon().EquipList(), (std::vector<std::string>{"W_N_RV", "W_S_SG"}));
}

TEST_F(UserDataOpsTest, SummonsAreNumberedPerKindInSlotOrder) {
    UserData::EquipSummonAt(0, "A_N_Nightmare");  // melee
    UserData::EquipSummonAt(1, "A_N_IceMage");    // ranged
    UserData::EquipSummonAt(3, "A_N_Death");      // melee
    // The flag selects the kind, true for ranged. The number counts equipped summons of that kind
    // in slot order and skips empty slots, so the one in slot 3 is the second melee summon and
    // gets 1.
    EXPECT_EQ(UserData::GetEquippedSummonIndex_WithRangeCondition("A_N_Death", false), 1);
    EXPECT_EQ(UserData::GetEquippedSummonIndex_WithRangeCondition("A_N_IceMage", true), 0);
    EXPECT_EQ(UserData::GetEquippedSummonIndex_WithRangeCondition("A_N_Nightmare", false), 0);
    EXPECT_EQ(UserData::GetEquippedSummonIndex_WithRangeCondition("A_N_Icicle", true), -1);
    EXPECT_TRUE(_log.Contains("장착하지 않은 소환수의 equipIndex 를 구하려 합니다!! :A_N_Icicle"));
}

TEST_F(UserDataOpsTest, DrawsAddTheCardTheyFind) {
    EXPECT_EQ(UserData::Gacha(E_ItemType::WEAPON), "W_S_SG");
    EXPECT_EQ(UserData::GetWeaponOwnInfo("W_S_SG")->Count, 1);
    EXPECT_EQ(UserData::ManyGacha_Summon(E_ItemType::SUMMON, 3),
              (std::vector<std::string>{"A_S_Death", "A_S_Death", "A_S_Death"}));
    // One card from the new save plus one for each of the three draws.
    EXPECT_EQ(UserData::GetSummonOwnInfo("A_S_Death")->Count, 4);
    // A kind that cannot be drawn gives an empty id.
    EXPECT_EQ(UserData::Gacha(E_ItemType::GOLD), "");
    EXPECT_NE(Stored(Type::Summon).find(R"({"Id":"A_S_Death","Level":1,"Count":4,"Rarity":1})"),
              std::string::npos);
}

class DrawWithoutCardsTest : public UserDataOpsTest {
protected:
    // Starts from the standard table texts and swaps only the draw rates, so the cards themselves
    // stay available and just the draw finds none.
    std::map<std::string, std::string> Tables() const override {
        auto tables = TestSupport::ProgressTableTexts();
        tables["GachaRateInfo"] = R"([{"id":0},{"id":6,"Rate":100}])";  // only Ancient, which has no card
        return tables;
    }
};

TEST_F(DrawWithoutCardsTest, ADrawThatFindsNoCardAddsNothing) {
    const std::string weapons = Stored(Type::Weapon);
    EXPECT_EQ(UserData::Gacha(E_ItemType::WEAPON), "");
    EXPECT_EQ(UserData::Gacha(E_ItemType::SUMMON), "");
    // Draws without a card are left out of the list, not returned as empty ids.
    EXPECT_TRUE(UserData::ManyGacha_Summon(E_ItemType::SUMMON, 2).empty());
    EXPECT_EQ(Stored(Type::Weapon), weapons);
    // One weapon and six summons are what a new save holds, so no entry with an empty id has
    // slipped in.
    EXPECT_EQ(UserData::GetAllWeaponOwnInfo().size(), 1u);
    EXPECT_EQ(UserData::GetAllSummonOwnInfo().size(), 6u);
}

// The slot counts come from a server: a hostile or careless value must not size the new save.
TEST(UserDataSlotSettingsTest, ANewSaveStaysSmallWhateverTheSlotSettingsSay) {
    struct Case {
        const char* summonSlots;
        const char* weaponSlots;
        std::size_t summonList;
        std::size_t weaponList;
    };
    // Oversized summon counts end at 10, weapon counts of 0 or less at 2, and text that is no
    // number gives a single summon slot. The 3 is within range and is used as it stands.
    const Case cases[] = {
        {"2147483647", "-2", 10, 2},
        {"50000000", "0", 10, 2},
        {"abc", "3", 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summonSlots);
        TestSupport::TempDirectory tables;
        TestSupport::TempDirectory saves;
        auto texts = TestSupport::ProgressTableTexts();
        // Doubled braces are literal JSON braces to the formatter; only the two single pairs take
        // the slot values.
        texts["RemoteConfig"] = fmt::format(R"([{{"key":""}},{{"key":"SummonEquipMaxCount","value":"{}"}},
            {{"key":"WeaponEquipMaxCount","value":"{}"}}])",
                                            c.summonSlots, c.weaponSlots);
        TestSupport::LoadProgressTables(tables.Path(), texts);
        // The path must be set before Init, which then creates the new save in this row's empty
        // folder.
        Engine::Application::SetPersistentDataPath(saves.Path().string());
        TestSupport::LogCapture log;
        UserData::Init();
        EXPECT_EQ(UserData::Summon().EquipList().size(), c.summonList);
        EXPECT_EQ(UserData::GetSummonEquipList().size(), c.summonList);
        EXPECT_EQ(UserData::GetWeaponEquipList().size(), c.weaponList);
        EXPECT_EQ(UserData::Weapon().EquipList().front(), "W_N_RV");
        EXPECT_TRUE(log.Contains("is outside")) << c.summonSlots;
        std::uintmax_t bytes = 0;
        for (const auto& file : std::filesystem::recursive_directory_iterator(saves.Path()))
            if (file.is_regular_file()) bytes += file.file_size();
        // A list of 50000000 empty slots would need at least three characters each, about 150 MB,
        // so this limit catches a list sized by the raw setting.
        EXPECT_LT(bytes, 64u * 1024u);
        // A plain TEST has no TearDown, so the shared state is dropped here, before the next row
        // and while this row's folders still exist.
        UserData::Reset();
        Kelvaro::Core::SaveGenerations::Reset();
    }
}

}  // namespace

namespace {
// A Battle file from before the reward for time away loads whole, pays nothing for the unknown
// time, and gains the last-seen time on its next write.
TEST_F(UserDataOpsTest, AnOlderBattleFileLoadsWholeAndGainsTheLastSeenTime) {
    Store(Type::Battle,
          R"({"Stage":7,"IsBossStage":false,"Stage_Farthest":9,"IsAutoBattle":true,"OnBoardingProgress":2})");
    Restart();
    EXPECT_EQ(UserData::Battle().Stage(), 7);
    EXPECT_EQ(UserData::Battle().Stage_Farthest(), 9);
    // The file has no LastSeen, which reads as 0 and stands for an unknown time, not for a very
    // long absence.
    EXPECT_EQ(UserData::LastSeenAtLoad(), 0);
    EXPECT_FALSE(Dunvarra::Common::AwayReward::ClaimAtStart().Shown());
    EXPECT_EQ(
        Stored(Type::Battle),
        R"({"Stage":7,"IsBossStage":false,"Stage_Farthest":9,"IsAutoBattle":true,"OnBoardingProgress":2,"LastSeen":1800000000})");
    // The second start shows that the time just written is also read back.
    Restart();
    EXPECT_EQ(UserData::LastSeenAtLoad(), 1800000000);
}
}  // namespace
