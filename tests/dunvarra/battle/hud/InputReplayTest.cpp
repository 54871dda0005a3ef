/*
 * Checks that a battle driven by recorded input comes out the same each time it is replayed. A
 * script of drags is built from the HUD's own screen positions, the game's executable plays it and
 * writes a recording with checkpoints of the battle state, and that recording is replayed by the
 * executable and inside the test's scene. The last test reverses the joystick to show that a
 * differing battle is noticed. Everything is keyed to frame numbers, so the seed, the starting
 * scene and the frame count must agree on both sides.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dunvarra/battle/hud/BattleUIMain.h"
#include "dunvarra/battle/hud/BattleUI_Bottom.h"
#include "dunvarra/battle/hud/BattleUI_WeapSkillBtn.h"
#include "dunvarra/battle/hud/BattleUI_WeapSkillContainer.h"
#include "dunvarra/battle/hud/PanelJoypad.h"
#include "dunvarra/battle/stage/BattleManager.h"
#include "dunvarra/battle/stage/BattleStateDigest.h"
#include "dunvarra/battle/unit/Player.h"
#include "engine/InputReplayer.h"
#include "engine/Time.h"
#include "engine/io/InputRecording.h"
#include "engine/ui/RectTransform.h"
#include "support/BattleFixture.h"
#include "support/GameProcess.h"
#include "support/TempDirectory.h"

namespace {

using namespace Dunvarra::Battle;
using Engine::InputFeedEvent;
using Engine::InputRecording;
using Engine::Vector2;

// With a checkpoint every 30 frames this gives 16, a number also written out in the report text
// expected below. The last drag ends at frame 440, which leaves 40 frames for its effects to show.
constexpr std::int64_t ScriptFrames = 480;

Vector2 ScreenCentreOf(const Engine::GameObject& object) {
    return object.GetComponent<Engine::UI::RectTransform>()->RectOnScreen().Center();
}

/// A joystick that walks the character the mirror way: the fault a replay must notice.
class MirroredStick : public IPlayableCharacter {
public:
    explicit MirroredStick(IPlayableCharacter& character) : _character(character) {}
    void BeginControl() override { _character.BeginControl(); }
    void UpdateMoveFactor(float radian, float factor) override {
        // Only the angle is reversed; the strength of the push goes through unchanged, as do the
        // other calls.
        _character.UpdateMoveFactor(-radian, factor);
    }
    void FinishMoveFactor() override { _character.FinishMoveFactor(); }
    void FinishControl() override { _character.FinishControl(); }

private:
    // Held by reference, so the character has to outlive this wrapper.
    IPlayableCharacter& _character;
};

// The scripted run is played by the game's executable, which records it; the recording is then
// replayed by the executable and by this fixture's scene, which starts the same way (the battle
// scene, the same seed, an empty data folder).
class InputReplayTest : public TestSupport::BattleFixture {
protected:
    /// A few hundred frames of play: the joystick walks right, then up, a skill is dragged to the
    /// left and let go, the joystick walks down and left.
    InputRecording Script() const {
        InputRecording script;
        script.seed = Seed();
        script.scene = 1;
        script.frames = ScriptFrames;
        const Vector2 middle = ScreenCentreOf(Hud().PanelJoypad()->GetGameObject());
        const Vector2 skill =
            ScreenCentreOf(Hud().BottomUI()->WeapSkillContainer()->WeapSkillBtns()[0]->GetGameObject());
        // Adds one event per frame, both ends included, moving evenly from start to end. For
        // frames 200 to 240 that is 41 events: frame 220 has t = 0.5 and lies halfway, and frame
        // 240 reaches the end with held false, which lets go. The last frame must be later than
        // the first, as their difference is the divisor.
        const auto drag = [&script](std::int64_t from, std::int64_t to, Vector2 start, Vector2 end) {
            for (std::int64_t frame = from; frame <= to; ++frame) {
                const float t = static_cast<float>(frame - from) / static_cast<float>(to - from);
                InputFeedEvent event;
                event.frame = frame;
                event.position = start + (end - start) * t;
                event.held = frame < to;
                script.events.push_back(event);
            }
        };
        drag(200, 240, middle, middle + Vector2(200.0f, 0.0f));
        // Starts where the first drag let go, one frame later, so it is a new press at that point
        // and not a continued one.
        drag(241, 281, middle + Vector2(200.0f, 0.0f), middle + Vector2(0.0f, 180.0f));
        drag(320, 336, skill, skill + Vector2(-220.0f, 80.0f));
        drag(380, 440, middle, middle + Vector2(-150.0f, -150.0f));
        return script;
    }

    /// The executable's recording of the script, played from an empty data folder.
    InputRecording RecordedByTheGame() {
        const TestSupport::TempDirectory folder;
        const auto scriptPath = (folder.Path() / "script.txt").string();
        const auto recordingPath = (folder.Path() / "recording.txt").string();
        TestSupport::WriteFile(scriptPath, Script().ToText());
        // One run does both jobs: it replays the script as input and records what it played. The
        // recording gains the checkpoints, which the script does not have.
        const TestSupport::GameRun run =
            TestSupport::RunGame({"--headless", "--data-dir", (folder.Path() / "data").string(), "--replay",
                                  scriptPath, "--record", recordingPath});
        EXPECT_EQ(run.status, 0) << run.err;
        std::string error;
        std::optional<InputRecording> recording = InputRecording::Load(recordingPath, error);
        EXPECT_TRUE(recording.has_value()) << error;
        // The checks above do not stop the test, so a failed load hands back an empty recording.
        return recording.value_or(InputRecording{});
    }

    void PlayToTheEnd() {
        // Goes by the engine's frame count and not by the number of calls, so frames already run
        // count towards the end.
        while (Engine::Time::FrameCount() < ScriptFrames)
            RunFrame();
    }
};

TEST_F(InputReplayTest, TheGameReplaysItsRecordingTheSameWayEveryTime) {
    const TestSupport::TempDirectory folder;
    const auto recordingPath = (folder.Path() / "recording.txt").string();
    const InputRecording recording = RecordedByTheGame();
    ASSERT_EQ(recording.frames, ScriptFrames);
    EXPECT_EQ(recording.events.size(), Script().events.size());
    EXPECT_EQ(recording.checkpoints.size(), static_cast<std::size_t>(ScriptFrames / 30));
    TestSupport::WriteFile(recordingPath, recording.ToText());
    std::vector<std::string> reports;
    // Each run gets a data folder of its own, so the second cannot start from anything the first
    // has saved.
    for (const char* data : {"first", "second"}) {
        const TestSupport::GameRun run = TestSupport::RunGame(
            {"--headless", "--data-dir", (folder.Path() / data).string(), "--replay", recordingPath});
        EXPECT_EQ(run.status, 0) << run.err;
        reports.push_back(run.out);
    }
    // The whole output is compared, so a report must not contain anything that changes from run to
    // run, such as a clock time.
    EXPECT_EQ(reports[0], reports[1]);
    EXPECT_NE(reports[0].find("\"replay\":{\"matched\":true,\"checkpoints\":16,\"firstMismatchFrame\":-1}"),
              std::string::npos)
        << reports[0];
}

TEST_F(InputReplayTest, TheRecordingReplaysThroughTheInterfaceAndWalksTheCharacter) {
    // Has to exist before the first frame is run. The loop never calls it: running the frames is
    // enough to feed the input and compare the checkpoints.
    Engine::InputReplayer replay(RecordedByTheGame(), BattleStateDigest);
    bool skillUsed = false;
    while (Engine::Time::FrameCount() < ScriptFrames) {
        RunFrame();
        // Remembered across frames, because the skill state may be over long before the last one.
        skillUsed = skillUsed || ThePlayer().IsSkillState();
    }
    EXPECT_TRUE(replay.Finished());
    // Guards the match below, which would mean little if no checkpoint had been compared.
    EXPECT_EQ(replay.CheckpointsCompared(), static_cast<int>(ScriptFrames / 30));
    EXPECT_TRUE(replay.Matches()) << "first difference at frame " << replay.FirstMismatchFrame();
    EXPECT_TRUE(skillUsed);
}

TEST_F(InputReplayTest, AReplayNoticesAJoystickThatWalksTheWrongWay) {
    const InputRecording recording = RecordedByTheGame();
    MirroredStick mirrored(ThePlayer());
    // The wrapper takes the character's place before any frame runs, so the stick's input passes
    // through it from the start.
    Hud().PanelJoypad()->SetTarget(&mirrored);
    Engine::InputReplayer replay(recording, BattleStateDigest);
    PlayToTheEnd();
    EXPECT_FALSE(replay.Matches());
    // Everything matches up to the first push of the stick, and differs within half a second.
    EXPECT_GT(replay.FirstMismatchFrame(), 200);
    // Checkpoints come 30 frames apart, so at least one falls within the 40 frames after the first
    // push at frame 200.
    EXPECT_LE(replay.FirstMismatchFrame(), 240);
}

}  // namespace
