/*
 * Checks that a configured dependency answer arrives after the set number of frames. Each case
 * resets the facades, sets the answer, starts one check and then pumps frames by hand, so the
 * delay is counted rather than timed.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FacadeReset.h"
#include "engine/sdk/FirebaseApp.h"
#include "engine/sdk/RecordedCall.h"
#include "support/FrameFixture.h"

using Engine::Sdk::DependencyStatus;
using Engine::Sdk::FirebaseApp;

namespace {

class FirebaseAppTest : public TestSupport::FrameFixture {};

TEST_F(FirebaseAppTest, TheCheckIsAnsweredTheConfiguredNumberOfFramesLater) {
    struct Case {
        int afterFrames;
        int answeredAfter;  // frames run before the answer; -1: never
    };
    const Case cases[] = {{0, 0}, {1, 1}, {3, 3}, {-1, -1}};
    for (const Case& c : cases) {
        Engine::FacadeReset::ResetAll();
        RunFrame();
        FirebaseApp::SetAnswer(DependencyStatus::UnavailableMissing, c.afterFrames);
        std::optional<DependencyStatus> answer;
        int framesRun = 0;
        FirebaseApp::CheckAndFixDependenciesAsync([&](DependencyStatus status) { answer = status; });
        EXPECT_EQ(Engine::Sdk::RecordedCalls::All(),
                  (std::vector<Engine::Sdk::RecordedCall>{{"Firebase", "CheckAndFixDependenciesAsync", {}}}));
        // An answer given during the call skips this loop, so a delay of 0 counts 0 frames. The
        // cap of 10 ends the -1 case, which then compares as -1.
        while (!answer && framesRun < 10) {
            RunFrame();
            ++framesRun;
        }
        EXPECT_EQ(answer.has_value() ? framesRun : -1, c.answeredAfter) << "after " << c.afterFrames;
        EXPECT_EQ(answer.value_or(DependencyStatus::UnavailableMissing),
                  DependencyStatus::UnavailableMissing);
        // This covers the -1 case too: a check that gets no answer is not left pending.
        EXPECT_EQ(FirebaseApp::PendingChecks(), 0);
    }
}

}  // namespace
