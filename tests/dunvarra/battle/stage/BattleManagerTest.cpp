/*
 * Plays battles in a fixture scene and checks how the stage flow passes from starting through the
 * fight to a win, a defeat or a time-out, and from there to the next wave or a restart. The tests
 * bring the battle to a known state, run frames until a phase comes up within a time budget, and
 * read the phase, stage, HUD and pools at that moment. The stage is read both in memory, through
 * CurStage, and from the save files, through SavedStage, which reloads the user data. Order
 * counts: several checks hold only before the next phase begins.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dunvarra/battle/ai/UnitAIBase.h"
#include "dunvarra/battle/combat/Effect.h"
#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_BossHpBar.h"
#include "dunvarra/battle/pool/BulletPool.h"
#include "dunvarra/battle/pool/EffectPool.h"
#include "dunvarra/battle/pool/UnitPool.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/summon/BattleEnemySummonManager.h"
#include "dunvarra/battle/summon/BattleSummonAlignManager.h"
#include "dunvarra/battle/unit/Player.h"
#include "dunvarra/common/LocalDataManager.h"
#include "dunvarra/common/UserData.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "kelvaro/core/FileSaveUtil.h"
#include "kelvaro/core/SaveGenerations.h"
#include "support/BattleFixture.h"
#include "support/ToastRecorder.h"

namespace {

using Dunvarra::Battle::BattleManager;
using Dunvarra::Battle::E_GamePhase;
using Dunvarra::Battle::Unit;
using Dunvarra::Common::UserData;
using Engine::Vector3;

// What the next start of the game reads from the save files.
int SavedStage() {
    // Both resets come before Init, so the stage returned comes from the files and not from what
    // the battle still holds in memory. The user data loaded so far is gone afterwards, so read
    // anything needed from it before this call.
    UserData::Reset();
    Kelvaro::Core::SaveGenerations::Reset();
    UserData::Init();
    return UserData::Battle().Stage();
}

int ActiveEffectsNamed(const BattleManager& manager, std::string_view id) {
    int count = 0;
    // The search covers the whole effect layer, and an effect counts only while it is alive and
    // its pool id equals the given id exactly.
    for (const auto* effect :
         manager.T_EffectLayer()->GetGameObject().GetComponentsInChildren<Dunvarra::Battle::Effect>())
        if (effect->IsAlive() && effect->GetObjectPoolId() == id) ++count;
    return count;
}

class BattleManagerTest : public TestSupport::BattleFixture {
protected:
    // Sets the stage before the fight begins, so the first wave is that stage's own. An ASSERT
    // that fails in here leaves only this helper, and the calling test runs on.
    void EnterBattleAt(int stage) {
        BattleManager::SetCurStage(stage);
        ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 5.0));
    }
};

TEST_F(BattleManagerTest, StartsUpInItsFixedOrderAndWritesAFreshSave) {
    const std::vector<std::string> expected = {"Application",
                                               "Co_FrameHelperClear",
                                               "LocalDataManager.Init",
                                               "UserData.Init",
                                               "TimeManager.Reset",
                                               "SoundManager.Init",
                                               "SummonManager.Init",
                                               "RefreshSummonsTimer",
                                               "BattleHpBarPool",
                                               "BulletPool",
                                               "EffectPool",
                                               "MonoPool",
                                               "BattleDmgFontPool",
                                               "UnitPool",
                                               "SkillPreview.Init",
                                               "InitToastPopups",
                                               "OnTimeScaleChanged",
                                               "Player.InitPlayerInfo",
                                               "CameraManager.Init",
                                               "BossTimeLimit.Init",
                                               "BattleUIMain.Init",
                                               "OutgameUIMain.Init",
                                               "IsAuto",
                                               "RestartBattle"};
    // The vectors are compared whole, so an added, missing or moved start-up step fails here.
    EXPECT_EQ(BattleManager::StartUpSteps(), expected);
    // The pool containers were made in the same order: instance ids grow with creation.
    const char* containers[] = {"HpBarPoolObjectPool", "BulletObjectPool", "EffectObjectPool",
                                "DmgFontPoolObjectPool", "UnitObjectPool"};
    // Starting from 0 also makes the first container's id prove itself positive.
    int previous = 0;
    for (const char* name : containers) {
        const Engine::GameObject* container = Engine::GameObject::Find(name);
        // This has to stop the test, because the container is dereferenced on the next line.
        ASSERT_NE(container, nullptr) << name;
        EXPECT_GT(container->GetInstanceID(), previous) << name;
        previous = container->GetInstanceID();
    }
    // A fresh install writes a section when it is first saved: the battle section at once (the
    // auto switch), every section when the application quits.
    const auto saved = [](UserData::E_UserDataType type) {
        const std::string file = "ud_" + std::string(UserData::SectionName(type));
        return std::filesystem::exists(
            Kelvaro::Core::FileSaveUtil::PathOf(file, Kelvaro::Core::FileSaveUtil::Encoded));
    };
    // Both checks must come before the quit below: once every section is written, the option
    // section's absence can no longer be seen.
    EXPECT_TRUE(saved(UserData::E_UserDataType::Battle));
    EXPECT_FALSE(saved(UserData::E_UserDataType::Option));
    Engine::FrameLoop::NotifyApplicationQuit();
    for (const auto type : UserData::AllTypes)
        EXPECT_TRUE(saved(type)) << UserData::SectionName(type);
    EXPECT_EQ(BattleManager().Phase(), E_GamePhase::BATTLE_STARTING);
    EXPECT_EQ(BattleManager().CurStage(), 1);
    // The streamed message is evaluated only when the comparison fails, so front() is not called
    // on an empty error list.
    EXPECT_EQ(_log.CountErrors(), 0) << _log.Errors().front();
}

// A normal stage: fade in, fight, the win's slow motion on battle time while the flow's waits
// keep engine time, then the walk to the next wave, which raises and saves the stage.
TEST_F(BattleManagerTest, PlaysANormalStageIntoTheNextOne) {
    // Unscaled time is used so that slow motion cannot bend the measurement.
    const double start = Engine::Time::UnscaledTime();
    EXPECT_FALSE(Hud().JoypadInteractable());
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 5.0));
    // 0.2 s, the 0.6 s fade, 1.2 s.
    EXPECT_NEAR(Engine::Time::UnscaledTime() - start, 2.0, 0.05);
    EXPECT_EQ(Hud().CurtainAlpha(), 0.0f);
    EXPECT_TRUE(Hud().JoypadInteractable());

    // The enemies come out some time after BATTLE begins, so the test waits for both before it
    // kills them.
    ASSERT_TRUE(RunUntil([this] { return BattleManager().EnemyCount() == 2; }, 3.0))
        << "stage 1 sends two elites";
    // The two kills meet the stage's target, so the phase is already BATTLE_WIN when this returns,
    // with no frame run in between.
    KillEveryEnemy();
    EXPECT_EQ(SummonManager().KillCount(), 2);
    ASSERT_EQ(BattleManager().Phase(), E_GamePhase::BATTLE_WIN);
    EXPECT_EQ(BattleManager().EnemyCount(), 0);

    // The win's slow motion slows the units' animations with the battle, for one engine second.
    EXPECT_FLOAT_EQ(ThePlayer().Anim()->Speed(), 0.1f);
    const double won = Engine::Time::UnscaledTime();
    // 1.1 s ends just after the one second of slow motion, so the speed must be back at 1.
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(ThePlayer().Anim()->Speed(), 1.0f);
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE_WAITING_NEXT_WAVE, 4.0));
    // The 2.8 s include the 1.1 s already run. On battle time the slowed second would count as 0.1
    // s, and the phase would come near 3.7 s: still inside the budget above, but far outside this
    // tolerance.
    EXPECT_NEAR(Engine::Time::UnscaledTime() - won, 2.8, 0.05)
        << "the wait does not slow down with the battle";
    // The next wave's line is fixed from where the player stands when this phase begins, so it
    // must be read before the walk moves the player.
    EXPECT_NEAR(BattleManager().NextWaveStartZ(), ThePlayer().GetTransform().Position().z + 8.0f, 0.01f);
    EXPECT_EQ(BattleManager::CurStage(), 1) << "the stage goes up when the player walks on";

    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 10.0)) << "the player walks the 8 units on its own";
    EXPECT_EQ(BattleManager::CurStage(), 2);
    EXPECT_GT(ThePlayer().GetTransform().Position().z, BattleManager().NextWaveStartZ());
    EXPECT_TRUE(SummonManager().IsEnemySummoning()) << "the next wave comes without a restart";
    // Reading the files shows that the raised stage was saved during the walk on, without a quit
    // to write it.
    EXPECT_EQ(SavedStage(), 2);
}

// A boss stage ends with the walk on, a fade-out and a full restart at the next stage.
TEST_F(BattleManagerTest, ABossStageSkipsToTheNextStageBehindTheFade) {
    EnterBattleAt(5);
    // A boss stage sends the boss alone, so front() below is the boss.
    ASSERT_TRUE(RunUntil([this] { return BattleManager().EnemyCount() == 1; }, 3.0));
    Unit* boss = BattleManager().Enemies().front();
    EXPECT_TRUE(boss->IsBoss());
    boss->Die();
    ASSERT_EQ(BattleManager().Phase(), E_GamePhase::BATTLE_WIN);
    // After a boss the flow takes this phase instead of BATTLE_WAITING_NEXT_WAVE. The stage is
    // still 5 here and goes up behind the curtain.
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE_STAGE_SKIPPING, 4.0));
    EXPECT_FALSE(Hud().JoypadInteractable());
    EXPECT_EQ(BattleManager::CurStage(), 5);
    // The run stops as soon as this phase appears, so the lines below see the moment of the reset:
    // curtain closed, stage raised and field empty, before the fade-in starts.
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE_STARTING, 3.0));
    EXPECT_EQ(Hud().CurtainAlpha(), 1.0f);
    EXPECT_EQ(BattleManager::CurStage(), 6);
    EXPECT_EQ(BattleManager().EnemyCount(), 0);
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 3.0));
    EXPECT_EQ(SavedStage(), 6);
}

// The boss bar counts the limit in battle time while its boss lives; a boss the restart took off
// the field leaves no limit behind.
TEST_F(BattleManagerTest, TheBossTimeLimitTimesOutOnlyItsOwnStage) {
    TestSupport::ToastRecorder toasts;
    // Neither side can fall: only the clock ends this fight.
    const auto steadfast = [](Unit& unit) {
        // The maximum is raised before the refill, so that the refill brings the health up to the
        // new maximum.
        unit.Stat().MaxHp = Engine::BigInt::Pow10(30);
        unit.RefillFullHp();
    };
    EnterBattleAt(5);
    // The bar has no host until the boss has arrived, and the host is dereferenced just below.
    ASSERT_TRUE(RunUntil([this] { return Hud().BossHpBar()->HostBossUnit() != nullptr; }, 3.0));
    steadfast(ThePlayer());
    steadfast(*Hud().BossHpBar()->HostBossUnit());
    EXPECT_NEAR(Hud().BossHpBar()->RemainTime(), 30.0f, 0.5f);
    // One second more than the 30 s limit, so the time-out has to come from the limit running
    // down.
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE_TIMEOUT, 31.0));
    // The penalty of 3 takes stage 5 to 2.
    EXPECT_EQ(BattleManager::CurStage(), 2);
    ASSERT_FALSE(toasts.toasts.empty());
    EXPECT_EQ(toasts.toasts.back().content, "Time's up! The boss got away.");

    // Set while the time-out's restart is still pending, so that restart comes up at the boss
    // stage again and a new limit starts.
    BattleManager::SetCurStage(5);
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 5.0));
    ASSERT_TRUE(RunUntil([this] { return Hud().BossHpBar()->HostBossUnit() != nullptr; }, 3.0));
    steadfast(ThePlayer());
    // Ends the fight by defeat while the limit has most of its 30 s left. The restart then takes
    // the boss away and stage 2 begins.
    BattleManager().Defeat();
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 5.0));
    ASSERT_EQ(BattleManager::CurStage(), 2);
    // 31 s is longer than the whole limit, so a limit that had outlived its boss would run out
    // within this wait.
    EXPECT_FALSE(RunUntilPhase(E_GamePhase::BATTLE_TIMEOUT, 31.0));
}

// A death that comes after the win is no defeat; the dead player cannot walk on, so the field
// restarts behind the fade at the stage the win earned.
TEST_F(BattleManagerTest, ADeathAfterTheWinKeepsTheWinAndRestarts) {
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 5.0));
    // StageClear takes null when no enemy struck the clearing blow, and the win goes through all
    // the same.
    BattleManager().StageClear(nullptr);
    ThePlayer().Die();
    EXPECT_EQ(BattleManager().Phase(), E_GamePhase::BATTLE_WIN);
    // The win has not raised the stage yet; that comes with the restart, where 1 becomes 2.
    EXPECT_EQ(BattleManager::CurStage(), 1);
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE_STARTING, 6.0));
    EXPECT_EQ(BattleManager::CurStage(), 2);
    EXPECT_EQ(Hud().CurtainAlpha(), 1.0f);
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 3.0));
    // The restart brings the fallen player back to life, without which the new fight could not go
    // on.
    EXPECT_TRUE(ThePlayer().IsAlive());
}

// Follows one defeat from start to end: the penalty and the toast at once, 1.5 s with the field in
// view, the 0.6 s fade, the reset behind the black screen, and a new fight at the lowered stage.
TEST_F(BattleManagerTest, ADefeatLowersTheStageAndRestartsBehindTheFade) {
    TestSupport::ToastRecorder toasts;
    EnterBattleAt(7);
    // Enemies must be out before the defeat, or the later checks that they stay in view and then
    // go back to their pool would prove nothing.
    ASSERT_TRUE(RunUntil([this] { return BattleManager().EnemyCount() > 0; }, 3.0));
    BattleManager().Defeat();
    EXPECT_EQ(BattleManager().Phase(), E_GamePhase::BATTLE_DEFEAT);
    EXPECT_EQ(BattleManager::CurStage(), 4);
    // Exactly one toast: the defeat announces itself once. This is an ASSERT because the next line
    // indexes the list.
    ASSERT_EQ(toasts.toasts.size(), 1u);
    EXPECT_EQ(toasts.toasts[0].content, "Defeated! Falling back a few stages.");
    EXPECT_FALSE(Hud().JoypadInteractable());

    // Stops 0.1 s short of the 1.5 s, the last moment at which the curtain must still be open.
    RunSeconds(1.4);
    EXPECT_EQ(Hud().CurtainAlpha(), 0.0f) << "the field stays in view for 1.5 s";
    EXPECT_GT(BattleManager().EnemyCount(), 0);
    // The remaining 0.1 s and the 0.6 s fade make 0.7 s, which fits in this budget.
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE_STARTING, 1.0));
    EXPECT_EQ(Hud().CurtainAlpha(), 1.0f) << "the field is reset while the screen is black";
    EXPECT_EQ(BattleManager().EnemyCount(), 0);
    // Everything went back to its pool, so nothing stays counted as out.
    EXPECT_EQ(Dunvarra::Battle::BulletPool::Counts().active, 0);
    EXPECT_EQ(Dunvarra::Battle::EffectPool::Counts().active, 0);
    EXPECT_EQ(Dunvarra::Battle::UnitPool::Counts().active, 0);
    // The player is put back on the centre line as well, wherever the fight had led.
    EXPECT_EQ(ThePlayer().GetTransform().Position().x, 0.0f);
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 3.0));
    EXPECT_EQ(BattleManager::CurStage(), 4);
    EXPECT_EQ(SavedStage(), 4);
}

// Both penalties lower the stage by the tables' 3, never below 1; outside BATTLE nothing changes.
TEST_F(BattleManagerTest, DefeatAndTimeOutPenaltiesAndTheirPhaseGuard) {
    struct Case {
        bool timeOut;
        int stage;
        int expected;
        E_GamePhase phase;
    };
    // Worked through: 7 - 3 = 4 for both penalties, while 3 - 3 = 0, 1 - 3 = -2 and 2 - 3 = -1 are
    // all held at 1.
    const Case cases[] = {
        {false, 7, 4, E_GamePhase::BATTLE_DEFEAT}, {true, 7, 4, E_GamePhase::BATTLE_TIMEOUT},
        {false, 3, 1, E_GamePhase::BATTLE_DEFEAT}, {false, 1, 1, E_GamePhase::BATTLE_DEFEAT},
        {true, 2, 1, E_GamePhase::BATTLE_TIMEOUT},
    };
    EnterBattleAt(1);
    for (const Case& c : cases) {
        // The case before left the phase at defeat or time-out, where a penalty is refused, so the
        // phase is put back by hand. No frame runs inside the loop, so no restart can step in
        // between cases.
        BattleManager().ChangePhase(E_GamePhase::BATTLE);
        BattleManager::SetCurStage(c.stage);
        c.timeOut ? BattleManager().TimeOut() : BattleManager().Defeat();
        EXPECT_EQ(BattleManager::CurStage(), c.expected) << c.stage;
        EXPECT_EQ(BattleManager().Phase(), c.phase) << c.stage;
        // A second call arrives outside BATTLE and changes nothing.
        BattleManager().Defeat();
        BattleManager().TimeOut();
        BattleManager().StageClear(nullptr);
        // Unguarded, a second defeat would take the first case from 4 down to 1. Cases already at
        // 1 cannot show that in the stage, but a later call that got through would still change
        // the phase.
        EXPECT_EQ(BattleManager::CurStage(), c.expected) << c.stage;
        EXPECT_EQ(BattleManager().Phase(), c.phase) << c.stage;
    }
}

TEST_F(BattleManagerTest, StagesGoOnPastTheLastMilestone) {
    EnterBattleAt(1);
    // Taken from the tables, so the test follows them when milestones are added.
    const int last = Dunvarra::Common::LocalDataManager::GetLastHuddleStageInfo()->Stage;
    BattleManager::SetCurStage(last);
    // Raises the stage and saves it in one call, as SavedStage confirms below without any other
    // save.
    BattleManager().IncreaseClearedStage();
    EXPECT_EQ(BattleManager::CurStage(), last + 1);
    EXPECT_EQ(SavedStage(), last + 1);
    // Its enemies are stronger than the last milestone's: the stage is new, not a replay.
    using Dunvarra::Common::LocalDataManager;
    EXPECT_GT(LocalDataManager::GetEnemyStatOfStage(last + 1).MaxHp,
              LocalDataManager::GetEnemyStatOfStage(last).MaxHp);
}

// A target of 3 on a stage with five enemies: the third and fourth kills both reach it in one frame.
class StageClearOnceTest : public TestSupport::BattleFixture {
protected:
    // The target is lowered in a copy of the tables, so the shipped ones keep theirs for other
    // tests.
    void EditTables(TestSupport::ShippedTablesCopy& tables) override {
        tables.SetField("RemoteConfig", R"("key": "KillCountHuddlePerStage")", "value", R"("3")");
    }
};

TEST_F(StageClearOnceTest, TwoClearingKillsInOneFrameClearOnce) {
    BattleManager::SetCurStage(3);
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 5.0));
    ASSERT_TRUE(RunUntil([this] { return BattleManager().EnemyCount() == 3; }, 3.0));
    // The stage's own three enemies and these two make five, enough to leave some standing when
    // the third kill clears the stage.
    for (float x : {-3.0f, 3.0f})
        ASSERT_NE(BattleManager().CreateEnemy("E_Melee", {x, 0.0f, 20.0f}, false), nullptr);
    // The first enemy is fetched anew for the second kill, because the fallen one has left the
    // list; the count of 2 depends on two different enemies.
    BattleManager().Enemies().front()->Die();
    BattleManager().Enemies().front()->Die();
    ASSERT_EQ(SummonManager().KillCount(), 2);
    ASSERT_EQ(BattleManager().Phase(), E_GamePhase::BATTLE);

    // The pair is copied out first: the win clears the enemy list in the middle of the loop, so
    // the loop must not walk that list itself.
    const std::vector<Unit*> lastTwo = {BattleManager().Enemies()[0], BattleManager().Enemies()[1]};
    for (Unit* enemy : lastTwo)
        enemy->Die();
    // Asks for the clear once more in the same frame. The phase is already BATTLE_WIN, so it must
    // start neither another final blow nor another walk on.
    BattleManager().StageClear(lastTwo.back());
    EXPECT_EQ(BattleManager().Phase(), E_GamePhase::BATTLE_WIN);
    EXPECT_EQ(SummonManager().KillCount(), 3) << "the win's mass kill does not count";
    EXPECT_EQ(ActiveEffectsNamed(BattleManager(), "FX_hit_10"), 1) << "one final blow";
    EXPECT_EQ(BattleManager().EnemyCount(), 0);
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE_WAITING_NEXT_WAVE, 4.0));
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 10.0));
    // 3 + 1 = 4; a win carried out twice would have raised the stage again.
    EXPECT_EQ(BattleManager::CurStage(), 4);
    RunSeconds(3.0);
    EXPECT_EQ(BattleManager().Phase(), E_GamePhase::BATTLE) << "no second win is pending";
}

}  // namespace
