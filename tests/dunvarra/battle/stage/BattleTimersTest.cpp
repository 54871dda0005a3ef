/*
 * Checks which clock each battle timer runs on, by starting it, running a fixed stretch of engine
 * time under a given motion, and comparing the seconds it counted with those its clock should have
 * given. A table of timers is crossed with a table of motions, and one loop works out the expected
 * value for each pair. The timers share one scene, so the time scale is reset and the field
 * quieted between runs. A timer is started at normal speed before the motion sets in, since
 * starting it may first need the previous run's cool-down to end.
 */
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/drops/DropItem_Gold.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/TimeManager.h"
#include "dunvarra/battle/summon/BattleEnemySummonManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/battle/weapon/BattleWeapon.h"
#include "dunvarra/battle/weapon/WeaponSwap.h"
#include "dunvarra/common/UserData.h"
#include "dunvarra/common/UserData_Battle.h"
#include "support/BattleFixture.h"

namespace Dunvarra::Battle {
namespace {

// A second stage with two weapons equipped, so the swap can run; the field is kept quiet.
class BattleTimersTest : public TestSupport::BattleFixture {
protected:
    // Writes the saves the scene will start from. The card is added before it is equipped, and
    // SaveAll comes last so that the files hold both.
    void PrepareSaves() override {
        using Common::UserData;
        UserData::Init();
        UserData::Battle().SetStage(2);
        UserData::AddWeaponCard("W_M_SG", 1);
        UserData::EquipWeaponAt(1, "W_M_SG");
        UserData::SaveAll();
    }

    // Keeps the fight from ending during a run: no new enemies come, those present rest far longer
    // than the test lasts, and the player has too much health to fall. It is called again after
    // each run to cover enemies that came out since and to refill the health.
    void QuietField() {
        SummonManager().StopEnemySummoning();
        for (Unit* enemy : BattleManager().Enemies())
            if (enemy->AI() != nullptr) enemy->AI()->RestAI(9999.0f);
        ThePlayer().Stat().MaxHp = Engine::BigInt::Pow10(30);
        ThePlayer().RefillFullHp();
    }
};

enum class Clock { Battle, Engine };

// Each battle timer started, then 2.1 s of engine time run under no motion, a slow motion at a
// quarter and a stop motion: a timer on the battle clock counts a quarter of it and then nothing,
// one on the engine clock counts it all every time. Each counts up to its own length at most.
TEST_F(BattleTimersTest, EachTimerCountsItsOwnClockUnderSlowAndStopMotion) {
    ASSERT_TRUE(RunUntilPhase(Phase::BATTLE, 10.0));
    QuietField();
    Player& player = ThePlayer();
    // Declared outside the table because a case's start and counted functions share them by
    // reference; each start replaces the value left by the run before.
    DropItem_Gold* spreading = nullptr;
    DropItem_Gold* waiting = nullptr;
    bool waited = false;
    const Engine::Vector3 aside = player.GetTransform().Position() + Engine::Vector3(0, 0, 40);

    struct Case {
        const char* timer;
        Clock clock;
        // Starts the timer and gives its length; counted() is the seconds counted since.
        std::function<float()> start;
        std::function<float()> counted;
        // The default lets the continuous timers leave this field out of their entries.
        bool countsInSteps = false;  // only done or not: counted() is the length or 0
    };
    float skillLength = 0.0f;
    const Case cases[] = {
        {"the skill cool-down", Clock::Battle,
         [&] {
             // A cast from the run before may still be cooling down, and DoActiveSkill is expected
             // to succeed, so the remaining time must reach 0 first.
             RunUntil([&] { return player.CurWeapon()->GetSkillRemainCoolTime(0) == 0.0f; }, 30.0);
             EXPECT_TRUE(player.CurWeapon()->DoActiveSkill(0, &player, Engine::Vector3(0, 0, 1)));
             // Read right after the cast, the remaining time is the full length. It then counts
             // down, so the seconds counted are this length less what remains.
             return skillLength = player.CurWeapon()->GetSkillRemainCoolTime(0);
         },
         [&] { return skillLength - player.CurWeapon()->GetSkillRemainCoolTime(0); }},
        {"the swap cool-down", Clock::Battle,
         [&] {
             WeaponSwap& swap = *WeaponSwap::Of(&player);
             RunUntil([&] { return swap.IsReady(); }, 10.0);
             EXPECT_EQ(swap.TrySwap(), WeaponSwap::Result::Swapped);
             return swap.SwapWeaponTimer().AlarmTime();
         },
         [&] { return WeaponSwap::Of(&player)->SwapWeaponTimer().Time(); }},
        {"the boss limit", Clock::Battle,
         [&] {
             // The limit is started by hand on the player, because stage 2 sends no boss to start
             // it.
             BattleManager().StageLoop().BossLimit().Start(&player);
             return BattleManager().StageLoop().BossLimit().LimitTime();
         },
         [&] {
             const BossTimeLimit& limit = BattleManager().StageLoop().BossLimit();
             return limit.LimitTime() - limit.RemainTime();
         }},
        {"the curtain's fade", Clock::Engine,
         [&] {
             BattleManager().Fader().FadeOut(nullptr);
             return BattleManager().Fader().Curtain().fadingDuration;
         },
         [&] {
             const BattleCurtain& curtain = BattleManager().Fader().Curtain();
             // The alpha climbs from 0 to 1 over the fade, so multiplied by the duration it gives
             // seconds: half closed on a 0.6 s fade is 0.3 s.
             return curtain.Alpha() * curtain.fadingDuration;
         }},
        {"a drop's spreading", Clock::Engine,
         [&] {
             spreading = BattleManager().CreateDropGold(Engine::BigInt(1), aside);
             return DropItem_Gold::DropSpreadingDuration;
         },
         [&] { return spreading->IsDropFinished() ? DropItem_Gold::DropSpreadingDuration : 0.0f; }, true},
        {"a drop's wait before its flight", Clock::Engine,
         [&] {
             waiting = BattleManager().CreateDropGold(Engine::BigInt(1), aside);
             waiting->WaitAndStartEatToPlayer();
             // The wait's length is written out here, so it must agree with the drop's own wait; a
             // longer one would leave the count at 0.
             return 2.0f;
         },
         [&] { return waiting->IsSuckingToEat() ? 2.0f : 0.0f; }, true},
        {"the stage loop's wait", Clock::Engine,
         [&] {
             // Cleared at each start, or the run before would make this one look finished at once.
             waited = false;
             BattleManager::WaitAndAction(2.0f, [&] { waited = true; });
             return 2.0f;
         },
         [&] { return waited ? 2.0f : 0.0f; }, true},
    };
    struct Motion {
        const char* name;
        float battleRate;
        std::function<void()> start;
    };
    // Both motions are asked to last 100 s, far beyond a run, so the rate holds from its first
    // frame to its last.
    const Motion motions[] = {
        {"no motion", 1.0f, [] {}},
        {"slow motion at 0.25", 0.25f, [] { TimeManager::StartSlowMotion(100.0f, 0.25f); }},
        {"stop motion", 0.0f, [] { TimeManager::StartStopMotion(100.0f); }},
    };
    // Just over the 2 s waits, so a step timer on the engine clock has finished by the end of a
    // run.
    constexpr double Run = 2.1;
    constexpr float Frame = 1.0f / 60.0f;
    for (const Case& c : cases) {
        for (const Motion& m : motions) {
            SCOPED_TRACE(testing::Message() << c.timer << ", " << m.name);
            TimeManager::Reset();
            const float length = c.start();
            m.start();
            RunSeconds(Run);
            // For 2.1 s at a quarter, a battle timer should count 0.525 s and an engine timer
            // still 2.1 s; under stop motion the battle timer should count 0.
            const float rate = c.clock == Clock::Engine ? 1.0f : m.battleRate;
            const float elapsed = static_cast<float>(Run) * rate;
            // A step timer shows its whole length or nothing, and the others stop at their length:
            // a 0.6 s fade gives 0.6 after 2.1 s.
            const float expected =
                c.countsInSteps ? (elapsed >= length ? length : 0.0f) : std::min(elapsed, length);
            // Two frames, about 0.033 s, allow for where in a frame the timer started and was
            // read.
            EXPECT_NEAR(c.counted(), expected, 2.0f * Frame);
            // Ends the 100 s motion now, so the next start's waits for a cool-down run at normal
            // speed.
            TimeManager::Reset();
            QuietField();
        }
    }
}

}  // namespace
}  // namespace Dunvarra::Battle
