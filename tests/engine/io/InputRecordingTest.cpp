#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "../../../fuzz/RecordingReaderFuzzCase.h"
#include "engine/io/Files.h"
#include "engine/io/InputRecording.h"

namespace {

using Engine::InputFeedEvent;
using Engine::InputRecording;

// Leaves the kind at the default of InputFeedEvent; the touch, key and wheel events below set
// theirs.
InputFeedEvent Pointer(std::int64_t frame, float x, float y, bool held) {
    InputFeedEvent event;
    event.frame = frame;
    event.position = {x, y};
    event.held = held;
    return event;
}

TEST(InputRecordingTest, TextReadsBackToTheSameRecordingBitForBit) {
    InputRecording recording;
    recording.seed = 4294967295u;
    recording.scenario = "crowded-stage";
    recording.autoPlay = true;
    recording.frames = 600;
    recording.screenSizes = {{1, 540, 960}, {300, 1080, 1920}};
    recording.events.push_back(Pointer(12, 0.1f, 1919.99994f, true));
    InputFeedEvent touch;
    touch.frame = 12;
    touch.kind = InputFeedEvent::Kind::Touch;
    touch.fingerId = 3;
    touch.position = {1.0f / 3.0f, 7e-8f};
    touch.phase = Engine::TouchPhase::Canceled;
    recording.events.push_back(touch);
    InputFeedEvent key;
    key.frame = 299;
    key.kind = InputFeedEvent::Kind::Key;
    key.key = Engine::KeyCode::Alpha7;
    key.held = true;
    recording.events.push_back(key);
    InputFeedEvent wheel;
    wheel.frame = 299;
    wheel.kind = InputFeedEvent::Kind::Wheel;
    wheel.wheel = -1.5f;
    recording.events.push_back(wheel);
    recording.events.push_back(Pointer(300, 5.0f, 6.0f, false));
    recording.checkpoints = {{30, 18446744073709551615ull, {}},
                             {300, 1, {{"phase", "BATTLE"}, {"gold", "12"}}}};

    std::string error;
    const std::optional<InputRecording> read = InputRecording::FromText(recording.ToText(), error);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(read->ToText(), recording.ToText());
    EXPECT_EQ(read->seed, recording.seed);
    EXPECT_EQ(read->scenario, "crowded-stage");
    EXPECT_EQ(read->scene, std::nullopt);
    EXPECT_TRUE(read->autoPlay);
    EXPECT_EQ(read->frames, 600);
    ASSERT_EQ(read->events.size(), 5u);
    // Positions come back as the very floats that were fed.
    EXPECT_EQ(read->events[0].position.y, 1919.99994f);
    EXPECT_EQ(read->events[1].position.x, 1.0f / 3.0f);
    EXPECT_EQ(read->events[1].position.y, 7e-8f);
    EXPECT_EQ(read->events[1].phase, Engine::TouchPhase::Canceled);
    EXPECT_EQ(read->events[2].key, Engine::KeyCode::Alpha7);
    EXPECT_EQ(read->events[3].kind, InputFeedEvent::Kind::Wheel);
    EXPECT_EQ(read->events[3].wheel, -1.5f);
    EXPECT_EQ(read->checkpoints[0].digest, 18446744073709551615ull);
    EXPECT_TRUE(read->checkpoints[0].fields.empty());
    EXPECT_EQ(read->checkpoints[1].fields, recording.checkpoints[1].fields);
    EXPECT_EQ(read->screenSizes[1].width, 1080);
}

TEST(InputRecordingTest, RefusesWhatIsNotARecordingLineByLine) {
    const std::string magic = "# dunvarra input recording\n";
    const std::string head = magic + "version 1\n";
    const std::string longWord(300, 'w');
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"version 1\n", "not an input recording"},
        {"", "not an input recording (it is empty)"},
        {magic + "version 2\n", "line 2: version 2 is not supported"},
        {magic + "seed 1\nversion 1\n", "line 2: the version line (version 1) must come first"},
        {magic + "# only notes\n", "the version line (version 1) is missing"},
        {head + "pointer 1 2 3\n", "line 3: a pointer needs x, y and held"},
        {head + "pointer 1 2 inf 1\n", "line 3: a pointer needs x, y and held"},
        {head + "pointer -1 2 3 1\n", "line 3: a frame number is missing"},
        {head + "touch 1 0 2 3 lifted\n", "line 3: 'lifted' is not a touch phase"},
        {head + "key 1 F13 1\n", "line 3: a key needs a key name"},
        {head + "screen 1 0 960\n", "line 3: a screen needs a width and a height"},
        {head + "# a note\n\nkey 4 A 1\ncheck 3 7\n", "line 6: frame 3 comes after frame 4"},
        {head + "wiggle 1\n", "line 3: 'wiggle' is not a recording line"},
        // A word is quoted by a short prefix; a line is never longer than the writer makes them.
        {head + longWord.substr(0, 150) + " 1\n", "line 3: '" + longWord.substr(0, 24) + "...' is not a"},
        {head + "seed " + longWord + "\n", "line 3: longer than the 200 bytes"},
        {head + std::string(5000, '\0'), "line 3: longer than the 200 bytes"},
        // Frames past the run's end, or past any run's, are refused as they are read.
        {head + "frames 10\ncheck 11 5\n", "line 4: frame 11 is past the run's 10 frames"},
        {head + "check 9223372036854775807 5\n", "line 3: frame 9223372036854775807 is past the run's"},
        {head + "frames 9223372036854775807\n", "line 3: frames needs a count up to"},
        {head + "check 20 5\nframes 10\n", "frame 20 is past the run's 10 frames"},
        // The state's names come once before the checks; a check has a value for each or none.
        {head + "state phase gold\ncheck 30 7 BATTLE\n", "line 4: a check needs a digest and, after it"},
        {head + "check 30 7 BATTLE\n", "line 3: a check needs a digest and, after it"},
        {head + "check 30 7\nstate phase\n", "line 4: the state names come once, before the first check"},
        {head + "state phase\nstate gold\n", "line 4: the state names come once"},
        {head + "state\n", "line 3: the state names come once"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputRecording::FromText(c.text, error).has_value()) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text.substr(0, 80) << " gave: " << error;
        EXPECT_LT(error.size(), 160u) << error;
    }
}

// The writer merges its three lists by index: a list that ends early is never read past its end,
// whatever frames the others hold.
TEST(InputRecordingTest, WritingReadsEachListOnlyWithinItsLength) {
    InputRecording recording;
    recording.events.push_back(Pointer(INT64_MAX, 1.0f, 2.0f, true));
    recording.checkpoints = {{INT64_MAX, 3, {}}};
    const std::string text = recording.ToText();
    EXPECT_NE(text.find("pointer 9223372036854775807 1 2 1\ncheck 9223372036854775807 3\n"),
              std::string::npos)
        << text;
}

// An endless input of valid lines ends at the size limit, with memory for what was read so far.
TEST(InputRecordingTest, AnInputPastTheSizeLimitIsRefused) {
    std::string text = "# dunvarra input recording\nversion 1\n";
    while (text.size() < 5000)
        text += "# a note that counts against the limit\n";
    std::istringstream in(text);
    std::string error;
    EXPECT_FALSE(InputRecording::Read(in, error, 4096).has_value());
    EXPECT_NE(error.find("larger than the 4096 bytes a recording may have"), std::string::npos) << error;
    std::istringstream whole(text);
    EXPECT_TRUE(InputRecording::Read(whole, error, 8192).has_value()) << error;
}

// The fuzzer's seeds and every input it ever broke the reader with.
TEST(InputRecordingTest, EveryKeptFuzzInputIsReadOrRefusedCleanly) {
    int replayed = 0;
    for (const char* folder : {"fuzz/recordings/corpus", "fuzz/recordings/regressions"}) {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(DUNVARRA_SOURCE_DIR) / folder)) {
            const std::string input = *Engine::Files::ReadAllText(entry.path());
            EXPECT_EQ(
                RecordingFuzz::RunInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()),
                "")
                << entry.path();
            ++replayed;
        }
    }
    EXPECT_GE(replayed, 4);
}

}  // namespace
