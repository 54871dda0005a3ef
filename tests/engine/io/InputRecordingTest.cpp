#include <string>

#include <gtest/gtest.h>

#include "engine/io/InputRecording.h"

namespace {

using Engine::InputFeedEvent;
using Engine::InputRecording;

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
    const std::string head = "# dunvarra input recording\n";
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"version 1\n", "not an input recording"},
        {head + "version 2\n", "line 2: version 2 is not supported"},
        {head + "pointer 1 2 3\n", "line 2: a pointer needs x, y and held"},
        {head + "pointer 1 2 inf 1\n", "line 2: a pointer needs x, y and held"},
        {head + "pointer -1 2 3 1\n", "line 2: a frame number is missing"},
        {head + "touch 1 0 2 3 lifted\n", "line 2: 'lifted' is not a touch phase"},
        {head + "key 1 F13 1\n", "line 2: a key needs a key name"},
        {head + "screen 1 0 960\n", "line 2: a screen needs a width and a height"},
        {head + "# a note\n\nkey 4 A 1\ncheck 3 7\n", "line 5: frame 3 comes after frame 4"},
        {head + "wiggle 1\n", "line 2: 'wiggle' is not a recording line"},
        {head + "check 30 7 gold\n", "line 2: 'gold' is not a name=value of the state"},
        {head + "check 30 7 =12\n", "line 2: '=12' is not a name=value of the state"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputRecording::FromText(c.text, error).has_value()) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

}  // namespace
