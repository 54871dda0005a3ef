/*
 * Starts the game executable once to record and once per case to replay, then compares the exit
 * status with the JSON report on standard output. Each case edits its own copy of the loaded
 * recording and saves it under its own name, so no change carries over to the next case.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/InputRecording.h"
#include "engine/io/JsonValue.h"
#include "support/GameProcess.h"
#include "support/TempDirectory.h"

namespace {

using Engine::InputRecording;

// A recording of five seconds of auto play made by the executable, then replayed with one of its
// checkpoints changed: the replay exits with status 3 and its report names the checkpoint's frame
// and the first part of the state that no longer agrees; the digest alone when only it was changed.
TEST(ReplayDivergenceTest, OneWrongCheckpointFailsTheReplayAndTheReportNamesItsFirstField) {
    const TestSupport::TempDirectory folder;
    const std::string recordingPath = (folder.Path() / "run.txt").string();
    // The recording and each replay get a data folder of their own inside the new temporary
    // folder, so they all start without earlier progress.
    const TestSupport::GameRun recorded = TestSupport::RunGame(
        {"--headless", "--auto", "--scene", "1", "--frames", "300", "--seed", "4", "--data-dir",
         (folder.Path() / "recorded").string(), "--record", recordingPath});
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    std::string error;
    const std::optional<InputRecording> recording = InputRecording::Load(recordingPath, error);
    ASSERT_TRUE(recording.has_value()) << error;
    // 300 frames with 10 checkpoints put one at every 30th frame, so index 4 below is frame 5 * 30
    // = 150.
    ASSERT_EQ(recording->checkpoints.size(), 10u);

    struct Case {
        const char* change;
        std::vector<InputRecording::StateField> fields;  // new values in checkpoint 5 (frame 150)
        bool digest;                                     // its digest changed too
        const char* reported;                            // empty: the replay matches
    };
    // The fourth case lists the gold before the phase and still expects the phase: the order of
    // the fields in the state decides what is reported, not the order of the edits.
    const Case cases[] = {
        {"nothing", {}, false, ""},
        {"the gold", {{"gold", "123456789"}}, false, "gold"},
        {"the player's place", {{"playerPosition", "1,2,3"}}, false, "playerPosition"},
        {"the gold and, before it, the phase", {{"gold", "7"}, {"phase", "BATTLE_TIMEOUT"}}, false, "phase"},
        {"the digest alone", {}, true, "digest"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        InputRecording changed = *recording;
        InputRecording::Checkpoint& checkpoint = changed.checkpoints[4];
        ASSERT_EQ(checkpoint.frame, 150);
        for (const auto& [name, value] : c.fields) {
            bool found = false;
            for (auto& kept : checkpoint.fields)
                if (kept.first == name) {
                    kept.second = value;
                    found = true;
                }
            // A name that is not in the checkpoint would leave the recording unchanged, and the
            // case would then test nothing.
            ASSERT_TRUE(found) << name;
        }
        // Here every field still agrees and only the digest differs. The other cases leave the
        // digest as recorded, so their mismatch has to come from comparing the fields.
        if (c.digest) checkpoint.digest += 1;
        const std::string path = (folder.Path() / ("replay" + std::to_string(run) + ".txt")).string();
        ASSERT_TRUE(changed.Save(path, error)) << error;
        // The counter moves on inside this call, after the path above has used it, so replay0.txt
        // runs with data0.
        const TestSupport::GameRun replay = TestSupport::RunGame(
            {"--headless", "--data-dir", (folder.Path() / ("data" + std::to_string(run++))).string(),
             "--replay", path});
        const std::optional<Engine::JsonValue> report = Engine::JsonValue::Parse(replay.out);
        ASSERT_TRUE(report.has_value()) << replay.out;
        const Engine::JsonValue* outcome = report->Find("replay");
        ASSERT_NE(outcome, nullptr) << replay.out;
        // An empty expected name stands for a matching replay: status 0, frame -1, and no field
        // entry in the report at all.
        const bool matches = *c.reported == '\0';
        EXPECT_EQ(replay.status, matches ? 0 : 3) << replay.err;
        EXPECT_EQ(outcome->Find("matched")->BoolValue(), matches);
        EXPECT_EQ(outcome->Find("firstMismatchFrame")->Text(), matches ? "-1" : "150");
        const Engine::JsonValue* field = outcome->Find("firstMismatchField");
        if (matches) {
            EXPECT_EQ(field, nullptr) << replay.out;
        } else {
            ASSERT_NE(field, nullptr) << replay.out;
            EXPECT_EQ(field->Text(), c.reported);
        }
    }
}

}  // namespace
