/*
 * Checks in which frame each coroutine wait ends, how often it asks its predicate, and where in
 * the frame the shared waits resume. The timing table goes through MeasureFrames, which records
 * the starting frame in a file-level variable that the frame-based predicates read. A host
 * behaviour runs the routines while the fixture's clock advances a fixed step per frame, which
 * makes frame counts exact. The later tests start their routines directly and look at call counts
 * or at a trace of events.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "kelvaro/util/CoroutineUtil.h"
#include "support/FrameFixture.h"

using Engine::Routine;
using Engine::Time;
using Kelvaro::Util::CoroutineUtil;

namespace {
using Predicate = CoroutineUtil::Predicate;

// Adds nothing to Behaviour; it is there because a coroutine is started on a behaviour.
class Host : public Engine::Behaviour {};

// Kept outside the predicates because they are passed to a wait whose starting frame is known only
// once the routine runs.
std::int64_t waitStartFrame = 0;

Predicate Always(bool value) {
    return [value] { return value; };
}
// True once `frames` frames have passed since the wait started.
Predicate TrueAfter(int frames) {
    // With 3, this is false for 0, 1 and 2 frames after the start and true from the third on.
    return [frames] { return Time::FrameCount() - waitStartFrame >= frames; };
}
Predicate FalseAfter(int frames) {
    // The exact complement of TrueAfter, for the While waits, which end when their predicate turns
    // false.
    return [frames] { return Time::FrameCount() - waitStartFrame < frames; };
}

// Starts the wait inside a frame (from the routine pass), as game code does, and reports how
// many frames later it ended.
Routine MeasureFrames(std::function<Routine()> makeWait, int* framesToEnd) {
    // StartCoroutine is called between frames. Waiting for the next frame first moves the
    // measurement into the routine pass, so a wait of zero length is seen to end in the frame it
    // began in.
    co_await Engine::NextFrame();
    // Must be set before the wait is made, since its predicate may be asked at once and subtracts
    // this value.
    waitStartFrame = Time::FrameCount();
    co_await makeWait();
    *framesToEnd = static_cast<int>(Time::FrameCount() - waitStartFrame);
}

class CoroutineUtilTest : public TestSupport::FrameFixture {
protected:
    // Also called by hand from the timing table, which needs a new host after each reset.
    void SetUp() override { host = &Engine::GameObject::Create("host").AddComponent<Host>(); }
    Host* host = nullptr;
};

TEST_F(CoroutineUtilTest, WaitsEndOnTheFirstTestThatPasses) {
    constexpr double at60 = 1.0 / 60;
    // Serves as both the starting value of the result and the expected value of waits that do not
    // end.
    constexpr int never = -1;
    struct Case {
        const char* name;
        double frameSeconds;
        float timeScale;
        std::function<Routine()> makeWait;
        int framesToEnd;
    };
    // At 60 fps, 0.1 s is 6 frames and 0.05 s is 3; at half speed 0.1 s of game time takes 12. An
    // Or wait ends at the earlier of time and predicate, an And wait at the later: 0.05 s with
    // TrueAfter(5) gives max(3, 5) = 5. Scale 0 stops game time but not unscaled or real time. A
    // null predicate leaves a combined wait with its time alone, and ends WaitUntil and WaitWhile
    // at once.
    const Case cases[] = {
        {"0.1 s at 60 fps", at60, 1, [] { return CoroutineUtil::WaitForSeconds(0.1); }, 6},
        {"0.1 s at 30 fps", 1.0 / 30, 1, [] { return CoroutineUtil::WaitForSeconds(0.1); }, 3},
        {"0.1 s at half speed", at60, 0.5f, [] { return CoroutineUtil::WaitForSeconds(0.1); }, 12},
        {"0 s ends in the same frame", at60, 1, [] { return CoroutineUtil::WaitForSeconds(0); }, 0},
        {"negative seconds end at once", at60, 1, [] { return CoroutineUtil::WaitForSeconds(-1); }, 0},
        {"game time frozen at scale 0", at60, 0, [] { return CoroutineUtil::WaitForSeconds(0.1); }, never},
        {"unscaled runs at scale 0", at60, 0, [] { return CoroutineUtil::WaitForSecondsUnscaled(0.1); }, 6},
        {"real time runs at scale 0", at60, 0, [] { return CoroutineUtil::WaitForSecondsRealtime(0.1); }, 6},
        {"until without predicate", at60, 1, [] { return CoroutineUtil::WaitUntil(nullptr); }, 0},
        {"while without predicate", at60, 1, [] { return CoroutineUtil::WaitWhile(nullptr); }, 0},
        {"until already true", at60, 1, [] { return CoroutineUtil::WaitUntil(Always(true)); }, 0},
        {"until true after 3", at60, 1, [] { return CoroutineUtil::WaitUntil(TrueAfter(3)); }, 3},
        {"while false after 3", at60, 0, [] { return CoroutineUtil::WaitWhile(FalseAfter(3)); }, 3},
        {"or-until already true", at60, 1,
         [] { return CoroutineUtil::WaitForSecondsOrUntil(0.1, Always(true)); }, 0},
        {"and-until already true waits out the time", at60, 1,
         [] { return CoroutineUtil::WaitForSecondsAndUntil(0.1, Always(true)); }, 6},
        {"or-until never true", at60, 1,
         [] { return CoroutineUtil::WaitForSecondsOrUntil(0.1, Always(false)); }, 6},
        {"and-until never true", at60, 1,
         [] { return CoroutineUtil::WaitForSecondsAndUntil(0.1, Always(false)); }, never},
        {"or-until true first", at60, 1,
         [] { return CoroutineUtil::WaitForSecondsOrUntil(0.1, TrueAfter(3)); }, 3},
        {"and-until true last", at60, 1,
         [] { return CoroutineUtil::WaitForSecondsAndUntil(0.05, TrueAfter(5)); }, 5},
        {"or-while already false", at60, 1,
         [] { return CoroutineUtil::WaitForSecondsOrWhile(0.1, Always(false)); }, 0},
        {"and-while already false waits out the time", at60, 1,
         [] { return CoroutineUtil::WaitForSecondsAndWhile(0.1, Always(false)); }, 6},
        {"or-while always true", at60, 1,
         [] { return CoroutineUtil::WaitForSecondsOrWhile(0.1, Always(true)); }, 6},
        {"and-while always true", at60, 1,
         [] { return CoroutineUtil::WaitForSecondsAndWhile(0.1, Always(true)); }, never},
        {"and-while false last", at60, 1,
         [] { return CoroutineUtil::WaitForSecondsAndWhile(0.05, FalseAfter(4)); }, 4},
        {"combined without predicate is the plain wait", at60, 1,
         [] { return CoroutineUtil::WaitForSecondsAndUntil(0.1, nullptr); }, 6},
        {"game or-until frozen at scale 0", at60, 0,
         [] { return CoroutineUtil::WaitForSecondsOrUntil(0.1, Always(false)); }, never},
        {"unscaled or-until at scale 0", at60, 0,
         [] { return CoroutineUtil::WaitForSecondsUnscaledOrUntil(0.1, Always(false)); }, 6},
        {"unscaled and-while at scale 0", at60, 0,
         [] { return CoroutineUtil::WaitForSecondsUnscaledAndWhile(0.05, FalseAfter(5)); }, 5},
        {"unscaled without predicate", at60, 0,
         [] { return CoroutineUtil::WaitForSecondsUnscaledOrWhile(0.1, nullptr); }, 6},
        {"real and-until at scale 0", at60, 0,
         [] { return CoroutineUtil::WaitForSecondsRealtimeAndUntil(0.1, TrueAfter(3)); }, 6},
        {"real or-while at scale 0", at60, 0,
         [] { return CoroutineUtil::WaitForSecondsRealtimeOrWhile(0.1, FalseAfter(2)); }, 2},
        {"real without predicate", at60, 0,
         [] { return CoroutineUtil::WaitForSecondsRealtimeAndWhile(0.1, nullptr); }, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left behind, including waits that did not end. The host
        // comes from before the reset, so SetUp makes another.
        Engine::FacadeReset::ResetAll();
        SetUp();
        // Step and time scale are set after the reset, so that the case's own values are in force
        // when the wait starts.
        _clock.SetStep(c.frameSeconds);
        Time::SetTimeScale(c.timeScale);
        int framesToEnd = never;
        host->StartCoroutine(MeasureFrames(c.makeWait, &framesToEnd));
        // The limit lets the cases that wait forever finish: after 100 frames their result is
        // still -1. The longest finite wait in the table takes 12.
        for (int i = 0; i < 100 && framesToEnd == never; ++i)
            RunFrame();
        EXPECT_EQ(framesToEnd, c.framesToEnd);
    }
}

TEST_F(CoroutineUtilTest, CombinedWaitsAskThePredicateOnlyWhenTheTimeDoesNotDecide) {
    struct Case {
        const char* name;
        // A plain function pointer suffices because the combined waits take the same two
        // arguments, a time and a predicate.
        Routine (*make)(double, Predicate);
        double seconds;
        bool answer;
        int expectedCalls;
    };
    // Time is tested first. With 0.05 s, Or asks in frames 0, 1 and 2 and ends on time in frame 3,
    // so 3 calls. And does not ask until frame 3 and gets its answer there, so 1 call. In the last
    // row the time is up at once and the While predicate is already false, so a single call ends
    // it.
    const Case cases[] = {
        {"or: time already up", CoroutineUtil::WaitForSecondsOrUntil, 0, false, 0},
        {"or: asked every frame until the time is up", CoroutineUtil::WaitForSecondsOrUntil, 0.05, false, 3},
        {"and: not asked before the time is up", CoroutineUtil::WaitForSecondsAndUntil, 0.05, true, 1},
        {"and: asked at once when the time is up", CoroutineUtil::WaitForSecondsAndWhile, 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        const bool answer = c.answer;
        // The counter is captured by reference and has to outlive the routine, which is why the
        // loop below runs it to its end within the same iteration.
        Engine::RoutineHandle handle = host->StartCoroutine(c.make(c.seconds, [&calls, answer] {
            ++calls;
            return answer;
        }));
        for (int i = 0; i < 10 && handle.IsRunning(); ++i)
            RunFrame();
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(calls, c.expectedCalls);
    }
}

TEST_F(CoroutineUtilTest, SharedFrameWaitsResumeAtTheirPointsOfTheFrameForEveryAwaiter) {
    std::vector<std::string> trace;
    Engine::FrameLoop::OnRender().AddListener([&] { trace.push_back("Render"); });
    Engine::FrameLoop::OnPhysicsStep().AddListener([&](float) { trace.push_back("Physics"); });
    // A physics step as long as a frame gives one step per frame, which the expected trace relies
    // on.
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    // The log and the name are parameters, not captures: a coroutine keeps its parameters across
    // suspensions, while captures live in the lambda object.
    auto endOfFrameTwice = [](std::vector<std::string>* log, std::string name) -> Routine {
        for (int i = 0; i < 2; ++i) {
            // Both routines await the same shared object, each of them twice, so it must hold no
            // state that a single awaiter would use up.
            co_await CoroutineUtil::WaitForEndOfFrame;
            log->push_back(name);
        }
    };
    auto fixedOnce = [](std::vector<std::string>* log) -> Routine {
        co_await CoroutineUtil::WaitForFixedUpdate;
        log->push_back("fixed");
    };
    host->StartCoroutine(endOfFrameTwice(&trace, "a"));
    host->StartCoroutine(endOfFrameTwice(&trace, "b"));
    host->StartCoroutine(fixedOnce(&trace));
    RunFrames(3);
    // In frame 1 the fixed wait resumes after the physics step, and a and b after rendering in the
    // order they were started. Frame 2 repeats a and b for their second pass. In frame 3 the
    // routines are done, leaving just the two events.
    EXPECT_EQ(trace, (std::vector<std::string>{"Physics", "fixed", "Render", "a", "b", "Physics", "Render",
                                               "a", "b", "Physics", "Render"}));
}

}  // namespace
