// The engaged player's menu visits over the small progress tables (every draw Superior, prices
// 100 * (L - 1) + 50 to + 90, a level priced as critical rate at the player level), no battle.
#include <algorithm>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "app/EngagedPlayer.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Currency.h"
#include "dunvarra/common/UserData_Upgrade.h"
#include "engine/Application.h"
#include "support/ProgressFixture.h"

namespace {

using Dunvarra::Common::E_UpgradeCategory;
using Dunvarra::Common::UserData;
using Engine::BigInt;

class EngagedPlayerTest : public TestSupport::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        UserData::Init();
    }

    // The death reaper strikes too (the small tables give only the ice mage an attack pace), so
    // the drawn Superior reaper outranks the Normal cards.
    std::map<std::string, std::string> Tables() const override {
        auto tables = TestSupport::ProgressTableTexts();
        const std::string reaper = R"({"key":"A_Death","IsRange":false)";
        std::string& units = tables["UnitInfo"];
        units.replace(units.find(reaper), reaper.size(), reaper + R"(,"AtkSpd":1)");
        return tables;
    }

    static void SetGold(long long gold) { UserData::Currency().SetGold(BigInt(gold)); }
    static int CardLevel(const char* id) { return UserData::GetSummonOwnInfo(id)->Level; }
};

TEST_F(EngagedPlayerTest, DrawsATenthOfTheGoldEarnedAtMostTwentyAVisitAndKeepsNoHoard) {
    App::EngagedPlayer player;
    SetGold(100);
    player.Visit(BigInt(999));  // a budget of 99: no draw yet, and the gold stays for upgrades
    EXPECT_EQ(player.Draws(), 0);
    SetGold(100);
    player.Visit(BigInt(10));  // the budget carried over reaches one draw
    EXPECT_EQ(player.Draws(), 1);
    EXPECT_EQ(UserData::Currency().Gold(), 0) << "the draw is paid from the gold";

    SetGold(10'000);
    player.Visit(BigInt(100'000));  // a budget of 10,000 gold
    EXPECT_EQ(player.Draws(), 21) << "twenty draws a visit";
    SetGold(10'000);
    player.Visit(BigInt(0));
    EXPECT_EQ(player.Draws(), 41) << "what one visit could not spend carries over, up to a visit's draws";
    SetGold(10'000);
    player.Visit(BigInt(0));
    EXPECT_EQ(player.Draws(), 41) << "and no further";
}

TEST_F(EngagedPlayerTest, LevelsWhatCanLevelAndEquipsTheStrongestCards) {
    UserData::AddWeaponCard("W_R_RV", 1);
    App::EngagedPlayer player;
    SetGold(200);
    player.Visit(BigInt(2000));  // two draws, a summon and a weapon: A_S_Death (its second card), W_S_SG

    EXPECT_EQ(CardLevel("A_S_Death"), 2) << "two cards level the summon at once";
    const auto summons = UserData::GetSummonEquipList();
    ASSERT_TRUE(summons[0]);
    EXPECT_EQ(summons[0]->Id, "A_S_Death");
    // Every equipped summon is at least as strong as every one left out.
    BigInt weakestEquipped = UserData::GetSummonPower("A_S_Death");
    for (const auto& slot : summons) {
        ASSERT_TRUE(slot) << "every slot filled";
        weakestEquipped = std::min(weakestEquipped, UserData::GetSummonPower(slot->Id));
    }
    for (const auto& own : UserData::GetAllSummonOwnInfo()) {
        if (!UserData::CheckSummonEquipped(own.Id)) {
            EXPECT_LE(UserData::GetSummonPower(own.Id), weakestEquipped) << own.Id;
        }
    }

    // Weapons by equip effect, then rarity: the Rare revolver, then the drawn Superior shotgun.
    const auto weapons = UserData::GetWeaponEquipList();
    ASSERT_TRUE(weapons[0] && weapons[1]);
    EXPECT_EQ(weapons[0]->Id, "W_R_RV");
    EXPECT_EQ(weapons[1]->Id, "W_S_SG");
}

TEST_F(EngagedPlayerTest, BuysWhatRaisesThePowerMostPerGold) {
    // 90 gold affords any one purchase at level 1 (50 to 90) and no second one. Each case makes one
    // purchase the best by far.
    struct Case {
        const char* label;
        std::map<std::string, std::string> settings;
        E_UpgradeCategory bought;  // None: a player level
    };
    const Case cases[] = {
        {"attack upgrade", {{"Stat_PerUpg_Atk", "5000"}}, E_UpgradeCategory::Atk},
        {"health upgrade", {{"Stat_PerUpg_MaxHp", "500000"}}, E_UpgradeCategory::Hp},
        {"player level",
         {{"Stat_PerLv_Atk", "5000"}, {"Stat_PerLv_MaxHp", "500000"}},
         E_UpgradeCategory::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::map<std::string, std::string> tables = Tables();
        std::string& config = tables["RemoteConfig"];
        for (const auto& [key, value] : c.settings) {
            const std::string from = "\"key\":\"" + key + "\",\"value\":\"";
            const std::size_t at = config.find(from);
            ASSERT_NE(at, std::string::npos) << key;
            const std::size_t end = config.find('"', at + from.size());
            config.replace(at + from.size(), end - at - from.size(), value);
        }
        const TestSupport::TempDirectory root;
        const TestSupport::TempDirectory saves;
        TestSupport::LoadProgressTables(root.Path(), tables);
        Engine::Application::SetPersistentDataPath(saves.Path().string());
        Restart();
        UserData::Init();

        const int level = UserData::Currency().Level();
        std::map<E_UpgradeCategory, int> before;
        for (const auto category : {E_UpgradeCategory::Atk, E_UpgradeCategory::AtkSpd, E_UpgradeCategory::Hp,
                                    E_UpgradeCategory::CritRate, E_UpgradeCategory::CritDmg})
            before[category] = UserData::GetCurLevel(category);
        SetGold(90);
        App::EngagedPlayer player;
        player.Visit(BigInt(0));

        EXPECT_EQ(player.Purchases(), 1);
        EXPECT_EQ(UserData::Currency().Level(), level + (c.bought == E_UpgradeCategory::None ? 1 : 0));
        for (const auto& [category, was] : before)
            EXPECT_EQ(UserData::GetCurLevel(category), was + (category == c.bought ? 1 : 0))
                << Dunvarra::Common::ToString(category);
        EXPECT_LT(UserData::Currency().Gold(), 50) << "the rest covers no purchase";
    }
}

}  // namespace
