/*
 * Runs coroutines on a Host behaviour, frame by frame, and checks when each part of them executes.
 * Most tests start a routine through the host, advance the frame loop with RunFrame, then compare
 * a list of recorded steps or ask the handle whether the routine still runs. The routines record
 * either into the file-wide trace, which also receives the host's Update and LateUpdate calls, or
 * into a log owned by the test. A routine keeps only a pointer to such a log, so the log has to
 * outlive it.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FacadeReset.h"
#include "engine/GameObject.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"
#include "support/FrameFixture.h"

using namespace Engine;

namespace {
// Shared by Host and Mark, so routine steps and frame callbacks appear in one order. SetUp empties
// it, as it would otherwise carry entries from one test to the next.
std::vector<std::string> trace;

class Host : public Behaviour {
public:
    void Update() override { trace.push_back("Update"); }
    void LateUpdate() override { trace.push_back("LateUpdate"); }
};

// Counts live instances, to show that a stopped routine's locals are destroyed.
struct Sentinel {
    static inline int alive = 0;
    Sentinel() { ++alive; }
    Sentinel(const Sentinel&) = delete;
    ~Sentinel() { --alive; }
};

// Both parameters are taken by value, so they live in the coroutine frame and the name is still
// valid after the wait. A reference to the caller's temporary would dangle by then.
Routine Mark(std::string name, Wait wait) {
    trace.push_back(name + ".begin");
    co_await std::move(wait);
    trace.push_back(name + ".end");
}

// Leaves *frames untouched until the wait ends, so a caller can preset -1 and read it as "not
// yet".
Routine CountFrames(int* frames, Wait wait) {
    co_await std::move(wait);
    *frames = static_cast<int>(Time::FrameCount());
}

class RoutineTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        trace.clear();
        // The counter is static, so a count left over from an earlier test would spoil the
        // absolute numbers compared later.
        Sentinel::alive = 0;
        host = &GameObject::Create("host").AddComponent<Host>();
    }
    Host* host = nullptr;
};

// The whole trace is compared, which fixes the resume point of NextFrame between Update and
// LateUpdate.
TEST_F(RoutineTest, FirstSegmentRunsAtOnceAndNextFrameResumesAfterUpdate) {
    host->StartCoroutine(Mark("r", NextFrame()));
    EXPECT_EQ(trace, (std::vector<std::string>{"r.begin"}));
    RunFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"r.begin", "Update", "r.end", "LateUpdate"}))
        << "a routine started outside a frame waits for the next one";
}

// The expected counts follow from game time per frame. At 60 fps, 0.1 s takes 6 frames; at half
// speed each frame adds only 1/120 s, so it takes 12. A frame of 1 s counts as a third of a
// second, so a wait of 1 s takes 3. A wait of 0 s still costs one frame.
TEST_F(RoutineTest, TimedWaitsEndOnTheFirstFrameThatReachesTheirTime) {
    struct Case {
        const char* name;
        double frameSeconds;
        float timeScale;
        // A factory and not a ready Wait, so that each row builds its wait inside the loop, after
        // the reset.
        Wait (*make)(double);
        double seconds;
        int framesToEnd;  // -1: never ends within 100 frames
    };
    const Case cases[] = {
        {"game 0.1s at 60 fps", 1.0 / 60, 1.0f, WaitForSeconds, 0.1, 6},
        {"game 0.1s at half speed", 1.0 / 60, 0.5f, WaitForSeconds, 0.1, 12},
        {"game 0.1s at 30 fps", 1.0 / 30, 1.0f, WaitForSeconds, 0.1, 3},
        {"game 0s still waits a frame", 1.0 / 60, 1.0f, WaitForSeconds, 0.0, 1},
        {"game time frozen at scale 0", 1.0 / 60, 0.0f, WaitForSeconds, 0.1, -1},
        {"unscaled runs at scale 0", 1.0 / 60, 0.0f, WaitForSecondsUnscaled, 0.1, 6},
        {"real time runs at scale 0", 1.0 / 60, 0.0f, WaitForSecondsRealtime, 0.1, 6},
        {"long frames are cut to a third", 1.0, 1.0f, WaitForSeconds, 1.0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts from a fresh engine. The reset has to come before SetUp, which creates
        // the host the row uses, and before the step and scale are set, so that nothing from the
        // previous row remains.
        TearDown();
        Engine::FacadeReset::ResetAll();
        SetUp();
        _clock.SetStep(c.frameSeconds);
        Time::SetTimeScale(c.timeScale);
        RunFrame();  // the routine starts inside a running game
        int endedAt = -1;
        host->StartCoroutine(CountFrames(&endedAt, c.make(c.seconds)));
        // Starting a routine does not advance the frame, so this is the frame it started in, and
        // the difference below counts the frames after it.
        const std::int64_t startFrame = Time::FrameCount();
        for (int i = 0; i < 100 && endedAt < 0; ++i)
            RunFrame();
        // An unfinished routine is mapped to -1 before the subtraction; otherwise the start frame
        // would be taken from the -1 as well.
        EXPECT_EQ(endedAt < 0 ? -1 : endedAt - startFrame, c.framesToEnd);
    }
}

// With frames at 0 the loop never suspends, and the child runs from begin to end in one go.
Routine Child(std::vector<std::string>* log, int frames) {
    log->push_back("child.begin");
    for (int i = 0; i < frames; ++i)
        co_await NextFrame();
    log->push_back("child.end");
}

Routine Parent(std::vector<std::string>* log, int childFrames) {
    log->push_back("parent.begin");
    co_await Child(log, childFrames);
    log->push_back("parent.after");
    co_await NextFrame();
    log->push_back("parent.end");
}

// With a child of 0 frames, all steps up to "parent.after" happen inside StartCoroutine. With 2
// frames, the first RunFrame only moves the child to its second wait, the second ends the child
// and resumes the parent, and the third ends the parent.
TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndItsParentGoesOnInTheSameFrame) {
    std::vector<std::string> log;
    host->StartCoroutine(Parent(&log, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"parent.begin", "child.begin", "child.end", "parent.after"}));
    RunFrame();
    EXPECT_EQ(log.back(), "parent.end");
    log.clear();
    RoutineHandle handle = host->StartCoroutine(Parent(&log, 2));
    RunFrame();
    EXPECT_EQ(log.back(), "child.begin");
    RunFrame();
    EXPECT_EQ(log.back(), "parent.after") << "the parent resumes in the frame its child ends";
    EXPECT_TRUE(handle.IsRunning());
    RunFrame();
    EXPECT_EQ(log.back(), "parent.end");
    EXPECT_FALSE(handle.IsRunning());
}

// The inner lambda receives the counter as a parameter, which is copied into its coroutine frame;
// a capture would live in the closure object instead. Each level holds one Sentinel across the
// wait, so the live count shows which frames still exist.
Routine HoldSentinelNested(int* resumed) {
    Sentinel outer;
    co_await [](int* resumedInner) -> Routine {
        Sentinel inner;
        co_await WaitForSeconds(10.0);
        ++*resumedInner;
    }(resumed);
    ++*resumed;
}

TEST_F(RoutineTest, StoppingMidWaitEndsTheWholeChainAndFreesItsLocals) {
    int resumed = 0;
    RoutineHandle handle = host->StartCoroutine(HoldSentinelNested(&resumed));
    // Both levels have already run up to the inner wait, so both locals exist before any frame has
    // passed.
    EXPECT_EQ(Sentinel::alive, 2);
    RunFrames(3);
    host->StopCoroutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Sentinel::alive, 0);
    // At 60 fps, 1000 frames are about 16.7 s, well past the 10 s wait, so a routine that was
    // still scheduled would have raised the counter.
    RunFrames(1000);
    EXPECT_EQ(resumed, 0);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutinesButDisablingDoesNot) {
    RoutineHandle kept = host->StartCoroutine(Mark("kept", WaitForSeconds(100)));
    host->SetEnabled(false);
    EXPECT_TRUE(kept.IsRunning()) << "a disabled behaviour keeps its routines";
    host->SetEnabled(true);
    // Deactivation stops the routine during the call itself: the check below runs no frame first.
    host->GetGameObject().SetActive(false);
    EXPECT_FALSE(kept.IsRunning());
    TestSupport::LogCapture log;
    // An inactive owner is refused with a log entry and a handle that is not running; nothing is
    // thrown.
    EXPECT_FALSE(host->StartCoroutine(Mark("refused", NextFrame())).IsRunning());
    EXPECT_TRUE(log.Contains("inactive"));
    host->GetGameObject().SetActive(true);
    RoutineHandle doomed = host->StartCoroutine(Mark("doomed", WaitForSeconds(100)));
    Destroy(&host->GetGameObject());
    RunFrame();
    EXPECT_FALSE(doomed.IsRunning());
    // Covers the refused routine as well as the two stopped ones: none may remain in the
    // scheduler.
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0);
}

// Takes a pointer to the handle because the handle does not exist until StartCoroutine returns.
// The first wait gives the caller time to store it before it is read here.
Routine StopSelf(RoutineHandle* self, std::vector<std::string>* log) {
    co_await NextFrame();
    RoutineScheduler::Stop(*self);
    log->push_back("after stop");
    co_await NextFrame();
    log->push_back("never");
}

// Stop cannot tear down a coroutine that is executing, so the code after it still runs up to the
// next co_await. That is why "after stop" is logged and "never" is not.
TEST_F(RoutineTest, RoutineThatStopsItselfEndsAtItsNextWait) {
    std::vector<std::string> log;
    RoutineHandle self;
    self = host->StartCoroutine(StopSelf(&self, &log));
    RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"after stop"}));
    EXPECT_FALSE(self.IsRunning());
}

Routine AwaitOther(RoutineHandle other, std::vector<std::string>* log) {
    co_await other;
    log->push_back("other ended at " + std::to_string(Time::FrameCount()));
}

// Frame 1 has run when both routines start. The child waits two frames and ends in frame 3, and
// the waiting routine goes on in that same frame, hence "ended at 3".
TEST_F(RoutineTest, AwaitingAHandleWaitsForThatRoutineToEnd) {
    std::vector<std::string> log;
    RunFrame();
    RoutineHandle other = host->StartCoroutine(Child(&log, 2));
    host->StartCoroutine(AwaitOther(other, &log));
    RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"child.begin", "child.end", "other ended at 3"}));
    log.clear();
    // A default handle refers to no routine, so the entry appears without any frame being run.
    host->StartCoroutine(AwaitOther(RoutineHandle{}, &log));
    EXPECT_EQ(log.size(), 1u) << "a handle that is not running is no wait";
}

TEST_F(RoutineTest, EndOfFrameAndFixedUpdateWaitsResumeAtTheirPointsOfTheFrame) {
    FrameLoop::OnRender().AddListener([] { trace.push_back("Render"); });
    FrameLoop::OnPhysicsStep().AddListener([](float) { trace.push_back("Physics"); });
    // A fixed step as long as the frame gives the single physics step that the expected trace
    // contains.
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    host->StartCoroutine(Mark("eof", WaitForEndOfFrame()));
    host->StartCoroutine(Mark("fixed", WaitForFixedUpdate()));
    // Drops the two ".begin" entries, which were written when the routines started.
    trace.clear();
    RunFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"Physics", "fixed.end", "Update", "LateUpdate", "Render",
                                               "eof.end"}));
}

// A condition that already holds causes no suspension, so "until-true" ends inside StartCoroutine.
// The lambdas capture flag by reference, so changing it later is seen by the next test of the
// condition, after Update.
TEST_F(RoutineTest, PredicateWaitsTestAtOnceThenOncePerFrame) {
    bool flag = true;
    host->StartCoroutine(Mark("until-true", WaitUntil([&] { return flag; })));
    host->StartCoroutine(Mark("while-true", WaitWhile([&] { return flag; })));
    EXPECT_EQ(trace, (std::vector<std::string>{"until-true.begin", "until-true.end", "while-true.begin"}));
    RunFrames(2);
    EXPECT_EQ(trace.back(), "LateUpdate");
    flag = false;
    trace.clear();
    RunFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"Update", "while-true.end", "LateUpdate"}));
}

// Throws after a wait, so the exception arises while a frame is running and not inside
// StartCoroutine.
Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

Routine AwaitThrower(std::vector<std::string>* log) {
    co_await Throws();
    log->push_back("parent went on");
}

// The exception must not leave RunFrame. It also ends the awaiting parent, which therefore never
// logs its next line.
TEST_F(RoutineTest, ExceptionIsLoggedAndEndsTheChain) {
    TestSupport::LogCapture log;
    std::vector<std::string> after;
    RoutineHandle handle = host->StartCoroutine(AwaitThrower(&after));
    RunFrame();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(after.empty());
    ASSERT_FALSE(log.entries.empty());
    EXPECT_EQ(log.entries.back().type, LogType::Exception);
    EXPECT_TRUE(log.Contains("boom"));
}

// A handle has to tell its own routine from a later one in the same slot. Otherwise the old handle
// would report the new routine as running, and could stop it.
TEST_F(RoutineTest, StaleHandleStaysEndedWhenItsSlotIsReused) {
    RoutineHandle first = host->StartCoroutine(Mark("a", NextFrame()));
    RunFrame();
    EXPECT_FALSE(first.IsRunning());
    RoutineHandle second = host->StartCoroutine(Mark("b", WaitForSeconds(10)));
    EXPECT_TRUE(second.IsRunning());
    EXPECT_FALSE(first.IsRunning());
    RoutineScheduler::Stop(first);  // must not stop the routine that now uses the slot
    EXPECT_TRUE(second.IsRunning());
}

}  // namespace
