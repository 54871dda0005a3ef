/*
 * Drives the frame rate helper with chosen frame lengths and checks its rates, its average, its
 * change reports and its on-screen lines. Init sets the helper up, and each frame then feeds one
 * rate into a ring of the requested size. When the ring first fills, the statistics restart and
 * the average becomes valid; from then on listeners are told when it has moved far enough. Several
 * tests therefore begin by running exactly as many frames as the ring holds.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "kelvaro/util/FrameHelper.h"
#include "support/FrameFixture.h"

using Kelvaro::Util::FrameHelper;

namespace {
// Frame lengths whose rates are exact in float.
constexpr double At16 = 1.0 / 16;
constexpr double At64 = 1.0 / 64;
constexpr double At128 = 1.0 / 128;

class FrameHelperTest : public TestSupport::FrameFixture {
protected:
    // The step stays in force after the call, so later frames keep this length until it is set
    // again.
    void RunFramesAt(double seconds, int count) {
        _clock.SetStep(seconds);
        RunFrames(count);
    }

    std::vector<float> reported;
};

TEST_F(FrameHelperTest, InitCreatesOneMeasuringObjectKeptAcrossLoads) {
    FrameHelper::Init(true, 30);
    FrameHelper::Init(false, 10);
    Engine::GameObject* object = Engine::GameObject::Find("[FrameHelper]");
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->GetComponent<FrameHelper::_Comp>(), nullptr);
    EXPECT_EQ(object->GetScene().name, "DontDestroyOnLoad");
    // Two calls to Init leave one root object: the second changes the settings and does not create
    // another.
    EXPECT_EQ(object->GetScene().RootCount(), 1);
    // Forty frames would have filled the ring of 30 from the first call, so an invalid average
    // shows that averaging is off.
    RunFramesAt(At64, 40);
    EXPECT_EQ(FrameHelper::FPS(), 64.0f);
    EXPECT_FALSE(FrameHelper::ValidAvgFPS())
        << "the later request (no averaging) holds when measuring starts";
}

TEST_F(FrameHelperTest, FirstFullRingRestartsTheStatisticsWithoutReporting) {
    FrameHelper::Init(true, 30);
    FrameHelper::AddOnChangeFrameListener([this](float avg) { reported.push_back(avg); });
    // Stops one frame short of a full ring while the rate jumps between 16 and 128.
    for (int i = 0; i < 29; ++i)
        RunFramesAt(i % 2 == 0 ? At16 : At128, 1);
    EXPECT_FALSE(FrameHelper::ValidAvgFPS());
    EXPECT_EQ(FrameHelper::MinFPS(), 16.0f);
    EXPECT_EQ(FrameHelper::MaxFPS(), 128.0f);
    RunFramesAt(At64, 1);
    EXPECT_TRUE(reported.empty()) << "no report while the ring fills, however much the rate moves";
    EXPECT_TRUE(FrameHelper::ValidAvgFPS());
    // 300 and 0 are the starting values of the minimum and maximum, chosen so that an ordinary
    // first rate replaces both, as the 64 does below.
    EXPECT_EQ(FrameHelper::MinFPS(), 300.0f);
    EXPECT_EQ(FrameHelper::MaxFPS(), 0.0f);
    EXPECT_EQ(FrameHelper::FPS(), 0.0f);
    // The average survives the restart and becomes the baseline for later reports.
    EXPECT_EQ(FrameHelper::OldAvgFPS(), FrameHelper::AvgFPS());
    RunFramesAt(At64, 1);
    EXPECT_EQ(FrameHelper::MinFPS(), 64.0f);
    EXPECT_EQ(FrameHelper::MaxFPS(), 64.0f);
}

TEST_F(FrameHelperTest, ListenersHearOfAverageMovesOfOneOrMoreSinceTheLastReport) {
    FrameHelper::Init(true, 30);
    // The listener captures its own id by reference. That works because the id is read when a
    // report arrives, long after the assignment. Removing itself during a report must not make the
    // next listener miss it.
    const Engine::ListenerId once = FrameHelper::AddOnChangeFrameListener([&](float) {
        reported.push_back(-1.0f);
        FrameHelper::RemoveOnChangeFrameListener(once);
    });
    FrameHelper::AddOnChangeFrameListener([this](float avg) { reported.push_back(avg); });
    // Fills the ring with 64s, which makes 64 the baseline without a report.
    RunFramesAt(At64, 30);
    // Each frame at 48 fps moves the average by 16/30: the second one crosses the threshold.
    RunFramesAt(1.0 / 48, 1);
    EXPECT_TRUE(reported.empty());
    RunFramesAt(1.0 / 48, 1);
    // Two entries from one report: -1 from the listener that removes itself, then the average, in
    // the order they were added.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_NEAR(reported[1], 64.0f - 32.0f / 30.0f, 1e-3f);
    // The slow frames leave the ring 30 frames later, one at a time.
    RunFramesAt(At64, 29);
    EXPECT_EQ(reported.size(), 2u);
    // The 29th frame replaced one slow frame, a move of 16 / 30, which is too little. This one
    // replaces the other and brings the total to 32 / 30. A single new entry shows that the first
    // listener is gone.
    RunFramesAt(At64, 1);
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_NEAR(reported[2], 64.0f, 1e-3f);
    FrameHelper::RemoveallOnChangeFrameListeners();
    // Each of these frames moves the average by (64 - 16) / 30 = 1.6, enough for a report if
    // anyone were still listening.
    RunFramesAt(At16, 5);
    EXPECT_EQ(reported.size(), 3u);
}

TEST_F(FrameHelperTest, ReadoutShowsTheAverageWhenAveragingElseTheLastRate) {
    struct Case {
        bool useAvg;
        int avgCount;
        std::string firstLine;
        Engine::Color firstColour;
    };
    // 1 / 0.15 is 6.67, shown as 6.7. A ring size of 0 turns averaging off even when it is asked
    // for.
    const Case cases[] = {
        {true, 4, "6.7 FPS (AVG)", Engine::Color::Yellow()},
        {true, 0, "6.7 FPS", Engine::Color::Black()},
        {false, 4, "6.7 FPS", Engine::Color::Black()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLine);
        Engine::FacadeReset::ResetAll();
        FrameHelper::Init(c.useAvg, c.avgCount);
        // The fourth frame fills the ring of 4 and restarts the statistics, so a fifth is needed
        // to have a rate again.
        RunFramesAt(0.15, 5);
        const auto lines = FrameHelper::ReadoutLines(1000, 2000, 1900, 1800);
        EXPECT_EQ(lines[0].text, c.firstLine);
        EXPECT_EQ(lines[0].color, c.firstColour);
        EXPECT_EQ(lines[1].color, Engine::Color::Red());
        EXPECT_EQ(lines[2].color, Engine::Color::Green());
    }
    // Clearing puts the minimum and maximum back to their starting values, which the readout then
    // shows as they are.
    FrameHelper::Clear();
    const auto lines = FrameHelper::ReadoutLines(1000, 2000, 1900, 1800);
    EXPECT_EQ(lines[1].text, "300 FPS (MIN)");
    EXPECT_EQ(lines[2].text, "0 FPS (MAX)");
    // A margin of 15 is added to the 100 of the notch. Lines are 45 apart, 40 of height and a gap
    // of 5, so the third is at 205.
    EXPECT_FLOAT_EQ(lines[0].y, 115.0f) << "below the notch: 2000 - 1900";
    EXPECT_FLOAT_EQ(lines[2].y, 115.0f + 2 * 45.0f);
    EXPECT_FLOAT_EQ(lines[1].x, 15.0f);
    EXPECT_FLOAT_EQ(lines[1].width, 100.0f);
    EXPECT_FLOAT_EQ(lines[1].height, 40.0f);
    EXPECT_FLOAT_EQ(FrameHelper::ReadoutLines(1000, 2000, 2000, 2000)[0].y, 15.0f);
}

}  // namespace
