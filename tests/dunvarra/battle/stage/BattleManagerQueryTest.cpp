/*
 * Checks the battle manager's look-ups of units by distance and by id, its registry of enemies and
 * allies, and its cycling backgrounds. The query tests place units at chosen points and ask before
 * a frame has run, so the distances are exactly those written here. Another fixture breaks one
 * unit's template path to show that failed creations are logged and leave the battle running. The
 * last test puts the distance queries through exact ties and expects one common order.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/summon/BattleSummonAlignManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "engine/GameObject.h"
#include "support/BattleFixture.h"

namespace {

using Dunvarra::Battle::BattleManager;
using Dunvarra::Battle::E_GamePhase;
using Dunvarra::Battle::Unit;
using Engine::Vector3;

// Queries run right after the units are placed, before any frame lets them walk.
class BattleManagerQueryTest : public TestSupport::BattleFixture {
protected:
    // A null result is recorded as a failure here but does not stop the test.
    Unit* Enemy(const Vector3& at) {
        Unit* unit = BattleManager().CreateEnemy("E_Melee", at, false);
        EXPECT_NE(unit, nullptr);
        return unit;
    }
};

TEST_F(BattleManagerQueryTest, NearestEnemyKeepsTheEarlierOfATie) {
    // With no enemy on the field the answer is null.
    EXPECT_EQ(BattleManager().GetNearestEnemy({0, 0, 0}), nullptr);
    Unit* right = Enemy({3, 0, 10});
    Unit* left = Enemy({-3, 0, 10});
    // Pools hand out objects in their own order; "earlier" is the lower instance id.
    Unit* earlier = right->Hash() < left->Hash() ? right : left;
    // Both enemies are 3 away from this point, so the id decides. From x = -1 the left one is 2
    // away and the right one 4, and from x = 1 it is the other way round.
    EXPECT_EQ(BattleManager().GetNearestEnemy({0, 0, 10}), earlier);
    EXPECT_EQ(BattleManager().GetNearestEnemy({-1, 0, 10}), left);
    EXPECT_EQ(BattleManager().GetNearestEnemy({1, 0, 10}), right);
}

TEST_F(BattleManagerQueryTest, NearEnemiesAreSortedCutByRangeAndCount) {
    Unit* far = Enemy({0, 0, 14});
    Unit* near = Enemy({0, 0, 11});
    Unit* middle = Enemy({0, 0, 12});
    Enemy({0, 0, 13});
    struct Case {
        float range;
        int count;
        std::vector<Unit*> expected;
    };
    // The enemies stand 1, 2, 3 and 4 ahead of the query point, so their squared distances are 1,
    // 4, 9 and 16. A negative range sets no limit, and a count of zero or less gives an empty
    // list. Range 2.5 squares to 6.25, which lets 1 and 4 through. A null in the expected list
    // skips the identity check for that place but still counts towards the size.
    const Case cases[] = {
        {-1.0f, 3, {near, middle, nullptr}},  // third checked below by distance
        {-1.0f, 0, {}},
        {-1.0f, -2, {}},
        {2.5f, 10, {near, middle}},
        {1.0f, 10, {}},  // squared distance 1 is not below 1
    };
    for (const Case& c : cases) {
        const auto pairs = BattleManager().GetNearEnemies({0, 0, 10}, c.range, c.count);
        ASSERT_EQ(pairs.size(), c.expected.size()) << c.range << " " << c.count;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            if (c.expected[i] != nullptr) {
                EXPECT_EQ(pairs[i].unit, c.expected[i]);
            }
            if (i > 0) {
                EXPECT_LE(pairs[i - 1].Length, pairs[i].Length);
            }
        }
    }
    // Length holds the squared distance: the third enemy stands 3 away and gives 9.
    EXPECT_FLOAT_EQ(BattleManager().GetNearEnemies({0, 0, 10}, -1.0f, 3)[2].Length, 9.0f);
    // Asking for nine when there are four gives all four, with the farthest at the end.
    EXPECT_EQ(BattleManager().GetNearEnemies({0, 0, 10}, -1.0f, 9).back().unit, far);
}

TEST_F(BattleManagerQueryTest, NearestEnemyNearThePlayerSkipsFarOnes) {
    Enemy({0, 0, 30});
    Unit* close = Enemy({0, 0, 6});
    // The enemy at z 30 is closer to the query point at z 40, but it is 30 away from the second
    // point and the limit there is 10. The one at z 6 is within 10 and wins, and at a limit of 5
    // it drops out as well.
    EXPECT_EQ(BattleManager().GetNearestEnemy_InNearPlayer({0, 0, 40}, {0, 0, 0}, 10.0f), close);
    EXPECT_EQ(BattleManager().GetNearestEnemy_InNearPlayer({0, 0, 40}, {0, 0, 0}, 5.0f), nullptr);
}

TEST_F(BattleManagerQueryTest, NearestAllyIsThePlayerUnlessASummonIsCloser) {
    Unit* player = &ThePlayer();
    const Vector3 playerAt = player->GetTransform().Position();
    EXPECT_EQ(BattleManager().GetNearestAlly(playerAt + Vector3(0, 0, 50)), player);
    Unit* summon = BattleManager().CreateSummon("A_N_IceMage", playerAt + Vector3(0, 0, 4), {0, 0, 1});
    ASSERT_NE(summon, nullptr);
    // Seen from 50 ahead the summon is 46 away and the player 50. Seen from 1 ahead the player is
    // 1 away and the summon 3.
    EXPECT_EQ(BattleManager().GetNearestAlly(playerAt + Vector3(0, 0, 50)), summon);
    EXPECT_EQ(BattleManager().GetNearestAlly(playerAt + Vector3(0, 0, 1)), player);
    EXPECT_GT(summon->Stat().Attack, 0) << "the record's DPS, units included";
    EXPECT_EQ(summon->Stat().MaxHp, summon->Stat().Attack * 10);
}

TEST_F(BattleManagerQueryTest, UnitByHashFindsOnlyTheLiving) {
    Unit* enemy = Enemy({0, 0, 10});
    const int hash = enemy->Hash();
    EXPECT_EQ(BattleManager().GetUnitByHash(BattleManager().PlayerHash()), &ThePlayer());
    EXPECT_EQ(BattleManager().GetUnitByHash(hash), enemy);
    enemy->Die();
    // No frame runs between the death and this look-up, so the unit must leave the look-up within
    // Die itself.
    EXPECT_EQ(BattleManager().GetUnitByHash(hash), nullptr);
    EXPECT_EQ(BattleManager().GetUnitByHash(0), nullptr);
}

TEST_F(BattleManagerQueryTest, RegistryMisuseIsLoggedWithTheIdAndIgnored) {
    Unit* enemy = Enemy({0, 0, 10});
    const std::string id = std::to_string(enemy->Hash());
    int raised = 0;
    // The listener is added after the enemy was registered by its creation, so it counts only what
    // the wrong calls below would raise.
    BattleManager().OnEnemyRegisted().AddListener([&raised](Unit*) { ++raised; });
    BattleManager().RegistEnemy(enemy);
    BattleManager().RegistSummon(enemy);
    BattleManager().UnRegistSummon(enemy);
    BattleManager().RegistEnemy(nullptr);
    EXPECT_EQ(raised, 0);
    // The enemy is still registered once, and the refused calls have not put it among the allies.
    EXPECT_EQ(BattleManager().EnemyCount(), 1);
    EXPECT_EQ(BattleManager().AllyCount(), 0);
    // Each of the four wrong calls has its own message, expected exactly once. The three with a
    // unit name its id, while the null one has no id to give.
    EXPECT_EQ(_log.CountErrors("이미 등록된 Enemy 를 Regist 하려 합니다!! : id = " + id), 1);
    EXPECT_EQ(_log.CountErrors("Camp가 Enemy 인 유닛을 Ally 로 Regist 하려 합니다!! : id = " + id), 1);
    EXPECT_EQ(_log.CountErrors("리스트에 없는 Ally 를 UnRegist 하려 합니다!! : id = " + id), 1);
    EXPECT_EQ(_log.CountErrors("Null 인 Enemy 를 Regist 하려 합니다!!"), 1);
}

TEST_F(BattleManagerQueryTest, BackgroundsCycleWithExactlyOneActive) {
    // The index is read only if the manager object exists. Otherwise -1 stands in, and the
    // assertion below fails in place of a call on nothing.
    const auto backgrounds =
        Engine::GameObject::Find("BattleManager") != nullptr ? BattleManager().BackgroundIndex() : -1;
    ASSERT_EQ(backgrounds, 0);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        BattleManager().ChangeBG();
        seen.push_back(BattleManager().BackgroundIndex());
    }
    EXPECT_EQ(seen.front(), 1);
    // Four steps from 0 that meet 0 again exactly once fit a cycle of three or four. With two
    // backgrounds 0 would come up twice, with five not at all.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 0), 1) << "wraps to 0 after the last";
}

// Records the tables or the resources do not have: logged with the id, nothing made, the battle
// goes on. E_Tanker's template path points nowhere in this copy.
class BattleBadInputTest : public TestSupport::BattleFixture {
protected:
    void EditTables(TestSupport::ShippedTablesCopy& tables) override {
        tables.SetField("UnitInfo", R"("key": "E_Tanker")", "PoolPath", R"("Prefabs/Units/NoSuchTemplate")");
    }
};

TEST_F(BattleBadInputTest, UnknownIdsAndTemplatesMakeNothingAndTheBattleGoesOn) {
    // The message is already there when the test body starts, so the broken path was noticed
    // during set-up and not at the first spawn.
    EXPECT_GT(_log.CountErrors("Prefabs/Units/NoSuchTemplate"), 0) << "the pool that cannot be made is named";
    struct Case {
        const char* what;
        // Creation is wrapped in a function so that it runs inside the loop, after the log has
        // been cleared for its case.
        std::function<Unit*(Manager&)> create;
        const char* logged;
    };
    const Case cases[] = {
        {"unit id",
         [](Manager& m) {
             return m.CreateEnemy("E_NoSuchUnit", {0, 0, 10}, false);
         },
         "E_NoSuchUnit"},
        {"template path",
         [](Manager& m) {
             return m.CreateEnemy("E_Tanker", {0, 0, 10}, false);
         },
         "E_Tanker"},
        {"summon id",
         [](Manager& m) {
             return m.CreateSummon("A_X_NoSuchSummon", {0, 0, 2}, {0, 0, 1});
         },
         "A_X_NoSuchSummon"},
    };
    for (const Case& c : cases) {
        // Without this an error from set-up or from an earlier case could satisfy the check below.
        _log.Clear();
        EXPECT_EQ(c.create(BattleManager()), nullptr) << c.what;
        EXPECT_GT(_log.CountErrors(c.logged), 0) << c.what;
    }
    EXPECT_EQ(BattleManager().EnemyCount(), 0);
    EXPECT_EQ(BattleManager().AllyCount(), 0);

    // Spawning by this route must survive an unknown id too. Nothing is checked on the spot: the
    // proof is that the battle still starts and enemies still arrive.
    BattleManager().SummonEnemy("E_NoSuchUnit", {0, 0, 12});
    BattleManager::SetCurStage(2);
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 5.0));
    EXPECT_TRUE(RunUntil([this] { return BattleManager().EnemyCount() > 0; }, 3.0))
        << "the other kinds still come";
}

}  // namespace

// Every target query breaks a tie the same way: the lower instance id wins, and the player wins
// over a summon at the same distance. Twenty-four enemies on one circle round the target make a tie
// long enough for a sort that is not stable to reorder it.
TEST_F(BattleManagerQueryTest, EveryTargetQueryBreaksTiesByInstanceIdAndThePlayerWinsItsTie) {
    const Vector3 target{0, 0, 10};
    // Whole-number offsets with squared length 325, so every distance is exactly the same.
    const int offsets[][2] = {{1, 18}, {18, 1}, {6, 17}, {17, 6}, {10, 15}, {15, 10}};
    std::vector<Unit*> ring;
    // Six pairs with four sign combinations each make the 24 enemies.
    for (const auto& o : offsets)
        for (const int sx : {1, -1})
            for (const int sz : {1, -1})
                ring.push_back(Enemy(
                    target + Vector3(static_cast<float>(sx * o[0]), 0.0f, static_cast<float>(sz * o[1]))));
    // The order of creation need not be the order of ids, so the expected order comes from a
    // sorted copy.
    std::vector<Unit*> byId = ring;
    std::sort(byId.begin(), byId.end(), [](Unit* a, Unit* b) { return a->Hash() < b->Hash(); });

    Unit* player = &ThePlayer();
    const Vector3 playerAt = player->GetTransform().Position();
    // Seen from (5, 10) off the player, the player and the first summon both have squared distance
    // 125 and the second summon 325. Seen from (0, 40) both summons have 500 and the player 1600.
    // These are the two ally ties checked below.
    Unit* summonA = BattleManager().CreateSummon("A_N_IceMage", playerAt + Vector3(10, 0, 20), {0, 0, 1});
    Unit* summonB = BattleManager().CreateSummon("A_N_IceMage", playerAt + Vector3(-10, 0, 20), {0, 0, 1});
    ASSERT_TRUE(summonA != nullptr && summonB != nullptr);
    Unit* earlierSummon = summonA->Hash() < summonB->Hash() ? summonA : summonB;

    // Queries that return one unit are wrapped in a list of one, so every case can be compared in
    // the same way.
    struct Case {
        const char* query;
        std::function<std::vector<Unit*>()> run;
        std::vector<Unit*> expected;
    };
    // A range of 19 squares to 361, above the ring's 325, so the whole ring is inside it. The cut
    // to three therefore falls within the tie and must keep the three lowest ids.
    const Case cases[] = {
        {"GetNearestEnemy",
         [&] { return std::vector<Unit*>{BattleManager().GetNearestEnemy(target)}; },
         {byId.front()}},
        {"GetNearEnemies, all",
         [&] {
             std::vector<Unit*> units;
             for (const auto& pair : BattleManager().GetNearEnemies(target, -1.0f, 100))
                 units.push_back(pair.unit);
             return units;
         },
         byId},
        {"GetNearEnemies, cut to three",
         [&] {
             std::vector<Unit*> units;
             for (const auto& pair : BattleManager().GetNearEnemies(target, 19.0f, 3))
                 units.push_back(pair.unit);
             return units;
         },
         {byId[0], byId[1], byId[2]}},
        {"GetNearestEnemy_InNearPlayer",
         [&] {
             return std::vector<Unit*>{BattleManager().GetNearestEnemy_InNearPlayer(target, target, 19.0f)};
         },
         {byId.front()}},
        {"GetNearestAlly, the player and a summon tied",
         [&] { return std::vector<Unit*>{BattleManager().GetNearestAlly(playerAt + Vector3(5, 0, 10))}; },
         {player}},
        {"GetNearestAlly, two summons tied, the player farther",
         [&] { return std::vector<Unit*>{BattleManager().GetNearestAlly(playerAt + Vector3(0, 0, 40))}; },
         {earlierSummon}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.run(), c.expected) << c.query;
}
