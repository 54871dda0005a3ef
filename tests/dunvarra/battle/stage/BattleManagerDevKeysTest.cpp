/*
 * Checks the development keys of the battle and the saving of its auto switch and stage. A shared
 * fixture writes the build setting file with the development flag that the derived fixture picks,
 * so the same key presses can be tried in both kinds of build. The save tests go through the
 * static user data: they drop what is in memory and load again to see what was really stored.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/common/UserData.h"
#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "kelvaro/buildtools/BuildSetting.h"
#include "kelvaro/core/SaveGenerations.h"
#include "support/BattleFixture.h"
#include "support/TempDirectory.h"

namespace {

using Dunvarra::Battle::E_GamePhase;
using Dunvarra::Common::UserData;
using Engine::KeyCode;

// Drops the loaded user data and the save generations before loading again, so the stage returned
// comes from the save and not from memory.
int SavedStage() {
    UserData::Reset();
    Kelvaro::Core::SaveGenerations::Reset();
    UserData::Init();
    return UserData::Battle().Stage();
}

// The shipped build settings with the development switch set as the fixture says.
class DevKeysTest : public TestSupport::BattleFixture {
protected:
    // Picked by the derived fixture and asked while the tables are being edited.
    virtual bool Dev() const = 0;
    void EditTables(TestSupport::ShippedTablesCopy& tables) override {
        TestSupport::WriteFile(
            std::filesystem::path(tables.Root()) / "Kelvaro" / "BuildSetting.json",
            Dev() ? R"({"_dev": true, "_code": "dunvarra"})" : R"({"_dev": false, "_code": "dunvarra"})");
        // The reset comes after the file is written, so that settings read earlier do not outlive
        // the change.
        Kelvaro::BuildTools::BuildSetting::Reset();
    }
    // One frame with the key down and one with it up, so a later press of the same key counts as a
    // new one.
    void Press(KeyCode key) {
        Engine::Input::FeedKey(key, true);
        RunFrame();
        Engine::Input::FeedKey(key, false);
        RunFrame();
    }
};

class DevelopmentBuild : public DevKeysTest {
    bool Dev() const override { return true; }
};
class ReleaseBuild : public DevKeysTest {
    bool Dev() const override { return false; }
};

TEST_F(DevelopmentBuild, KeysClearReplayAndToggleAuto) {
    ASSERT_TRUE(Kelvaro::BuildTools::BuildSetting::IS_DEV());
    Press(KeyCode::Q);
    // The battle is still starting here, so the press must leave the phase as it is.
    EXPECT_EQ(BattleManager().Phase(), E_GamePhase::BATTLE_STARTING) << "Q clears only while fighting";
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 5.0));
    Press(KeyCode::Q);
    EXPECT_EQ(BattleManager().Phase(), E_GamePhase::BATTLE_WIN);
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 15.0));
    // The win has led on to the next stage, which gives the E key below its starting value of 2.
    ASSERT_EQ(Manager::CurStage(), 2);

    // E replays the stage before: 2 - 2, and the walk on adds one.
    Press(KeyCode::E);
    EXPECT_EQ(BattleManager().Phase(), E_GamePhase::BATTLE_WIN);
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 15.0));
    EXPECT_EQ(Manager::CurStage(), 1);

    const bool wasAuto = BattleManager().IsAuto();
    Press(KeyCode::A);
    EXPECT_EQ(BattleManager().IsAuto(), !wasAuto);
    EXPECT_EQ(Hud().AutoButtonHighlighted(), !wasAuto);
    Press(KeyCode::D);
    // Auto is switched back only after this, so D is tried while auto differs from its starting
    // state.
    EXPECT_FALSE(Hud().WeaponSkillVisible());
    Press(KeyCode::A);
    EXPECT_EQ(BattleManager().IsAuto(), wasAuto);
}

TEST_F(ReleaseBuild, KeysDoNothing) {
    ASSERT_TRUE(RunUntilPhase(E_GamePhase::BATTLE, 5.0));
    const bool wasAuto = BattleManager().IsAuto();
    for (KeyCode key : {KeyCode::Q, KeyCode::E, KeyCode::A, KeyCode::D})
        Press(key);
    // The phase would give away Q or E, the auto flag A, and the weapon skill D.
    EXPECT_EQ(BattleManager().Phase(), E_GamePhase::BATTLE);
    EXPECT_EQ(BattleManager().IsAuto(), wasAuto);
    EXPECT_TRUE(Hud().WeaponSkillVisible());
}

// The auto switch is saved with the battle section at once; every section when the application
// pauses or resumes.
TEST_F(ReleaseBuild, AutoIsSavedAtOnceAndEverythingOnPauseAndResume) {
    BattleManager().SetIsAuto(true);
    for (const bool paused : {true, false}) {
        // The two passes use different stages, so the resume check cannot pass on what the pause
        // has saved.
        const int stage = paused ? 6 : 9;
        Manager::SetCurStage(stage);
        Engine::FrameLoop::NotifyApplicationPause(paused);
        EXPECT_EQ(SavedStage(), stage) << (paused ? "pause" : "resume");
        // SavedStage has just loaded the user data again, so this flag comes from the save too.
        EXPECT_TRUE(UserData::Battle().IsAutoBattle());
    }
}

}  // namespace

namespace {

// A save from a session that switched auto battle on.
class SavedAutoTest : public TestSupport::BattleFixture {
protected:
    // Stores the switch and then clears the memory, so that the battle can learn of it only by
    // loading the save.
    void PrepareSaves() override {
        UserData::Init();
        UserData::Battle().SetIsAutoBattle(true);
        UserData::Save(UserData::E_UserDataType::Battle);
        UserData::Reset();
        Kelvaro::Core::SaveGenerations::Reset();
    }
};

TEST_F(SavedAutoTest, TheSavedAutoSwitchIsOnAtStartUp) {
    EXPECT_TRUE(BattleManager().IsAuto());
    EXPECT_TRUE(Hud().AutoButtonHighlighted());
}

}  // namespace
