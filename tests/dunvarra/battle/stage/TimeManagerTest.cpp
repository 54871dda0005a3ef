/*
 * Steps the battle clock through quarter-second frames and compares each frame's battle delta, and
 * the list of multipliers announced to listeners, with values worked out by hand. The manager is
 * reached through static calls on one shared object, so the fixture creates it and runs a frame
 * before a test starts any motion. Motion lengths count in engine seconds, while the deltas read
 * back are battle seconds.
 */
#include <vector>

#include <gtest/gtest.h>

#include "dunvarra/battle/stage/TimeManager.h"
#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "support/FrameFixture.h"

using Dunvarra::Battle::TimeManager;

namespace {
// Frames of a quarter second: motion lengths land exactly on frame ends.
constexpr double Quarter = 0.25;

class TimeManagerTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        _clock.SetStep(Quarter);
        TimeManager::Shared();
        RunFrame();  // starts the manager
        // Added last, so the list holds what the test body causes and nothing from the start-up
        // frame.
        TimeManager::OnTimeScaleChanged().AddListener([this](float scale) { scales.push_back(scale); });
    }

    // The battle delta of each of the next `count` frames, read after the frame.
    std::vector<float> BattleDeltas(int count) {
        std::vector<float> deltas;
        for (int i = 0; i < count; ++i) {
            RunFrame();
            deltas.push_back(TimeManager::deltaTime());
        }
        return deltas;
    }

    std::vector<float> scales;
};

TEST_F(TimeManagerTest, SharedIsOneObjectKeptAcrossLoads) {
    TimeManager& shared = TimeManager::Shared();
    EXPECT_EQ(&TimeManager::Shared(), &shared);
    EXPECT_EQ(shared.GetGameObject().Name(), "TimeManager");
    EXPECT_EQ(shared.GetGameObject().GetScene().name, "DontDestroyOnLoad");
    EXPECT_FLOAT_EQ(TimeManager::TimeScale(), 1);
    EXPECT_FLOAT_EQ(TimeManager::deltaTime(), Quarter);
}

TEST_F(TimeManagerTest, SlowMotionShrinksBattleTimeForItsLengthInEngineSeconds) {
    TimeManager::StartSlowMotion(1, 0.1f);
    EXPECT_FLOAT_EQ(TimeManager::TimeScale(), 0.1f);
    const std::vector<float> deltas = BattleDeltas(6);
    // 1 s is four frames of 0.25 * 0.1 = 0.025, then full quarters again. Were the length counted
    // in slowed time, it would last forty frames.
    const std::vector<float> expected = {0.025f, 0.025f, 0.025f, 0.025f, 0.25f, 0.25f};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_FLOAT_EQ(deltas[i], expected[i]) << "frame " << i + 1;
    EXPECT_EQ(scales, (std::vector<float>{0.1f, 1}));
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), Quarter) << "the engine clock is untouched";
}

TEST_F(TimeManagerTest, NewSlowMotionReplacesTheRunningOne) {
    TimeManager::StartSlowMotion(1, 0.1f);
    BattleDeltas(2);
    TimeManager::StartSlowMotion(0.5f, 0.5f);
    const std::vector<float> deltas = BattleDeltas(3);
    // Halves and quarters are exact in binary, so whole vectors can be compared without a
    // tolerance.
    EXPECT_EQ(deltas, (std::vector<float>{0.125f, 0.125f, 0.25f}));
    // No 1 between 0.1 and 0.5: the replaced motion ends without an event of its own.
    EXPECT_EQ(scales, (std::vector<float>{0.1f, 0.5f, 1}));
}

TEST_F(TimeManagerTest, MotionsOfNoLengthChangeNothing) {
    TimeManager::StartSlowMotion(0, 0.1f);
    TimeManager::StartSlowMotion(-1, 0.1f);
    TimeManager::StartStopMotion(0);
    EXPECT_TRUE(scales.empty());
    EXPECT_FLOAT_EQ(TimeManager::TimeScale(), 1);
    EXPECT_EQ(BattleDeltas(1), (std::vector<float>{0.25f}));
}

TEST_F(TimeManagerTest, StopMotionFreezesBattleTimeWhateverTheSlowMultiplier) {
    TimeManager::StartSlowMotion(10, 0.5f);
    TimeManager::StartStopMotion(0.5f);
    EXPECT_FLOAT_EQ(TimeManager::TimeScale(), 0);
    EXPECT_FLOAT_EQ(TimeManager::deltaTime(), 0);
    const std::vector<float> deltas = BattleDeltas(4);
    // The 0.5 s stop covers two frames; after it the slow motion still runs, giving 0.25 * 0.5 =
    // 0.125.
    EXPECT_EQ(deltas, (std::vector<float>{0, 0, 0.125f, 0.125f})) << "the slow motion outlasts the stop";
    // The end of the stop announces the slow multiplier, not 1.
    EXPECT_EQ(scales, (std::vector<float>{0.5f, 0, 0.5f}));
}

TEST_F(TimeManagerTest, ResetEndsBothMotions) {
    TimeManager::StartSlowMotion(1, 0.1f);
    TimeManager::StartStopMotion(1);
    TimeManager::Reset();
    EXPECT_FLOAT_EQ(TimeManager::TimeScale(), 1);
    // Eight frames are 2 s, twice the length of either motion, so a timer left running would show
    // here.
    EXPECT_EQ(BattleDeltas(8), std::vector<float>(8, 0.25f));
    EXPECT_EQ(scales, (std::vector<float>{0.1f, 0, 1})) << "stopped timers raise nothing later";
}

TEST_F(TimeManagerTest, FacadeResetForgetsTheInstanceTheMultiplierAndTheListeners) {
    // A checked handle, not an address: a new instance may well reuse the old one's memory.
    Engine::Ref<TimeManager> before(TimeManager::Shared());
    TimeManager::StartSlowMotion(10, 0.5f);
    Engine::FacadeReset::ResetAll();
    scales.clear();
    EXPECT_FALSE(before);
    EXPECT_TRUE(Engine::Ref<TimeManager>(TimeManager::Shared()));
    // The 10 s slow motion was still running at the reset, so a surviving multiplier would read
    // 0.5.
    EXPECT_FLOAT_EQ(TimeManager::TimeScale(), 1);
    EXPECT_TRUE(TimeManager::OnTimeScaleChanged().Empty());
}

}  // namespace
