/*
 * Checks the order in which a state machine releases, initialises, starts, updates and finishes
 * its states, what it logs when a call is refused, and when a state may run routines on the owner.
 * The test states append a line to one shared list at each hook, and the tests compare that list
 * as a whole, so an extra or misplaced call fails as surely as a missing one. The machine is given
 * a pointer to the caller's map of states, and releasing the machine empties that map.
 */
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "kelvaro/util/SimpleFSM/SimpleStateMachine.h"
#include "support/FrameFixture.h"

using namespace Kelvaro::Util::SimpleFSM;

namespace {
// None has the value 0. The machine reports it as the current key while no state is current, and a
// RecordingState takes it as "do not move on".
enum class Phase { None, Idle, Run, Jump };

// The enumerator's value indexes the table, so the names must stay in the order of the
// enumerators: Run is 2 and names[2] is "Run".
const char* ToString(Phase phase) {
    static const char* const names[] = {"None", "Idle", "Run", "Jump"};
    return names[static_cast<int>(phase)];
}

// No ToString: messages fall back to the integer.
enum class Unnamed { None, First, Second };

// Shared by the states and CountingMachine, so that their calls can be seen interleaved in one
// order.
std::vector<std::string> calls;

// Tells a parameter that was left out ("-") from one that was passed. The pointer form of any_cast
// returns null for another type instead of throwing, which leads to "?".
std::string Describe(const std::any& value) {
    if (!value.has_value()) return "-";
    if (const int* number = std::any_cast<int>(&value)) return std::to_string(*number);
    return "?";
}

// Notes each hook with its arguments as text. The using declarations stand in the public part so
// that the tests can call the routine methods from outside the state.
template <typename TKey>
class RecordingState : public SimpleState<TKey> {
public:
    explicit RecordingState(TKey key) : _key(key) {}
    TKey StateKey() const override { return _key; }

    // A state that moves the machine on from its own per-frame step.
    TKey moveOnTo{};

    using SimpleState<TKey>::StartCoroutine;
    using SimpleState<TKey>::SwapCoroutine;
    using SimpleState<TKey>::ReleaseCoroutine;

protected:
    void OnInit(const std::any& initParam) override { Note("Init " + Describe(initParam)); }
    void OnRelease() override { Note("Release"); }
    void OnStart(TKey preStateKey, const std::any& startParam) override {
        Note("Start " + KeyNaming::KeyName(preStateKey) + " " + Describe(startParam));
    }
    void OnFinish(TKey nextStateKey) override { Note("Finish " + KeyNaming::KeyName(nextStateKey)); }
    // Notes the update before asking for the change, so "Update" comes ahead of the Finish and
    // Start that the change causes. The call needs this-> because the base class depends on TKey
    // and its members are not found by plain name.
    void OnUpdate() override {
        Note("Update");
        if (moveOnTo != TKey{}) this->ChangeState(moveOnTo, 7);
    }

private:
    // Writes lines such as "Run.Start Idle 7": the state's own key, the hook, then the previous
    // key and the parameter.
    void Note(const std::string& what) { calls.push_back(KeyNaming::KeyName(_key) + "." + what); }
    TKey _key;
};

// Notes the request before passing it to the base, which shows whether a change asked for by a
// state arrives through the virtual call.
class CountingMachine : public SimpleStateMachine<Phase> {
public:
    void ChangeState(Phase key, std::any param) override {
        calls.push_back("machine.ChangeState " + std::string(ToString(key)));
        SimpleStateMachine<Phase>::ChangeState(key, std::move(param));
    }
};

class Owner : public Engine::Behaviour {};

class SimpleStateMachineTest : public TestSupport::FrameFixture {
protected:
    void SetUp() override {
        // The list is global and would otherwise carry over the calls of the test before.
        calls.clear();
        owner = &Engine::GameObject::Create("owner").AddComponent<Owner>();
        states = {{Phase::Idle, &idle}, {Phase::Run, &run}};
    }

    Owner* owner = nullptr;
    RecordingState<Phase> idle{Phase::Idle};
    RecordingState<Phase> run{Phase::Run};
    SimpleStateMachine<Phase>::StateSet states;
};

TEST_F(SimpleStateMachineTest, InitInitialisesEveryStateInKeyOrderAndNoneIsCurrent) {
    SimpleStateMachine<Phase> machine;
    // Run is written first, yet the calls below begin with Idle, whose key is smaller (1 against
    // 2).
    states = {{Phase::Run, &run}, {Phase::Jump, nullptr}, {Phase::Idle, &idle}};
    machine.Init(&states, owner, 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"Idle.Release", "Idle.Init 5", "Run.Release", "Run.Init 5"}))
        << "a state releases itself before it is initialised; null entries are skipped";
    EXPECT_EQ(machine.CurrentState(), nullptr);
    EXPECT_EQ(machine.CurrentStateKey(), Phase::None);
    calls.clear();
    // No state is current until the first ChangeState, so this update reaches none, although both
    // are initialised.
    machine.Update();
    EXPECT_TRUE(calls.empty());
}

TEST_F(SimpleStateMachineTest, ChangeStateFinishesTheOldStateAndStartsTheNewOne) {
    SimpleStateMachine<Phase> machine;
    machine.Init(&states, owner);
    calls.clear();
    machine.ChangeState(Phase::Idle, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Idle.Start None 1"})) << "no Finish, previous key 0";
    machine.ChangeState(Phase::Run);
    // Changing to the state that is already current restarts it: Run finishes and starts again,
    // each time with Run as the other key, and gets the new parameter 3.
    machine.ChangeState(Phase::Run, 3);
    machine.Update();
    EXPECT_EQ(calls, (std::vector<std::string>{"Idle.Start None 1", "Idle.Finish Run", "Run.Start Idle -",
                                               "Run.Finish Run", "Run.Start Run 3", "Run.Update"}));
    EXPECT_EQ(machine.CurrentState(), &run);
    EXPECT_EQ(machine.CurrentStateKey(), Phase::Run);
}

TEST_F(SimpleStateMachineTest, StateChangingFromItsUpdateReachesTheOverridingMachine) {
    CountingMachine machine;
    machine.Init(&states, owner);
    machine.ChangeState(Phase::Idle, {});
    idle.moveOnTo = Phase::Run;
    calls.clear();
    machine.Update();
    // The change happens inside the update. Run has started with the 7 by the time Update returns,
    // but is not itself updated in that same call.
    EXPECT_EQ(calls, (std::vector<std::string>{"Idle.Update", "machine.ChangeState Run", "Idle.Finish Run",
                                               "Run.Start Idle 7"}));
    EXPECT_EQ(machine.CurrentStateKey(), Phase::Run);
}

TEST_F(SimpleStateMachineTest, FailedChangeIsLoggedWithTheKeyNameAndKeepsTheCurrentState) {
    const std::string prefix = "[SimpleFSM.SimpleStateMachine.ChangeState] ";
    struct Case {
        Phase key;
        std::string expected;
    };
    const Case cases[] = {
        {Phase::Jump, prefix + "변경할 상태를 찾을 수 없습니다. 변경할 상태: Jump"},
        {Phase::None, prefix + "변경할 상태가 정상이 아닙니다. 변경할 상태: None"},
    };
    // Gives None an entry without a state. Such a key gets another message than Jump, which has no
    // entry at all.
    states[Phase::None] = nullptr;
    SimpleStateMachine<Phase> machine;
    machine.Init(&states, owner);
    machine.ChangeState(Phase::Idle);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // A new capture for each case, so that the single entry expected below belongs to this
        // change alone.
        TestSupport::LogCapture log;
        calls.clear();
        machine.ChangeState(c.key);
        ASSERT_EQ(log.entries.size(), 1u);
        EXPECT_EQ(log.entries[0].text, c.expected);
        EXPECT_EQ(log.entries[0].type, Engine::LogType::Error);
        EXPECT_TRUE(calls.empty());
        // The update still reaches Idle, so the failed change neither finished it nor dropped it
        // as the current state.
        machine.Update();
        EXPECT_EQ(calls, (std::vector<std::string>{"Idle.Update"}));
    }
}

TEST_F(SimpleStateMachineTest, KeyWithoutANameIsLoggedAsItsNumber) {
    RecordingState<Unnamed> first{Unnamed::First};
    SimpleStateMachine<Unnamed>::StateSet unnamed{{Unnamed::First, &first}};
    SimpleStateMachine<Unnamed> machine;
    machine.Init(&unnamed, owner);
    TestSupport::LogCapture log;
    // Second has no entry in the set, so the change fails, and its value 2 stands in the message
    // in place of a name.
    machine.ChangeState(Unnamed::Second);
    EXPECT_TRUE(log.Contains("변경할 상태를 찾을 수 없습니다. 변경할 상태: 2"));
}

TEST_F(SimpleStateMachineTest, InitWithoutStatesOrOwnerInitialisesNothing) {
    SimpleStateMachine<Phase> machine;
    TestSupport::LogCapture log;
    machine.ChangeState(Phase::Idle);
    machine.Init(nullptr, owner);
    machine.Init(&states, nullptr);
    EXPECT_TRUE(calls.empty()) << "no state is initialised";
    EXPECT_EQ(states.size(), 2u) << "a refused map is not taken, so not emptied";
    // The two refused calls of Init leave the machine without states, so this logs the same
    // message as the change made before them.
    machine.ChangeState(Phase::Idle);
    const std::vector<std::string> expected = {
        "[SimpleFSM.SimpleStateMachine.ChangeState] 사용할 상태가 하나도 없습니다.",
        "[SimpleFSM.SimpleStateMachine.Init] 사용할 상태가 하나도 없습니다.",
        "[SimpleFSM.SimpleStateMachine.Init] coroutineOwner 가 없습니다. "
        "상태 내부에서 코루틴을 사용하지 못할 수 있습니다.",
        "[SimpleFSM.SimpleStateMachine.ChangeState] 사용할 상태가 하나도 없습니다.",
    };
    ASSERT_EQ(log.entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(log.entries[i].text, expected[i]);
}

TEST_F(SimpleStateMachineTest, ReleaseEmptiesTheCallersMapSoASecondInitWithItHasNoStates) {
    SimpleStateMachine<Phase> machine;
    machine.Init(&states, owner);
    machine.ChangeState(Phase::Idle);
    calls.clear();
    // Both states are released, not just the current one, and Idle gets no Finish although it was
    // current.
    machine.Release();
    EXPECT_EQ(calls, (std::vector<std::string>{"Idle.Release", "Run.Release"}));
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(machine.CurrentState(), nullptr);

    // The map has to be filled again, since the release above emptied it.
    states = {{Phase::Idle, &idle}};
    machine.Init(&states, owner);
    calls.clear();
    // Init releases first, and the map it then reads is the one that release has just emptied.
    // Idle is therefore released but not initialised again.
    machine.Init(&states, owner);
    EXPECT_EQ(calls, (std::vector<std::string>{"Idle.Release"})) << "the first step of Init empties the map";
    EXPECT_TRUE(states.empty());
    TestSupport::LogCapture log;
    // The machine does have a map now, only an empty one, so the message is that the state was not
    // found and not that there are no states to use.
    machine.ChangeState(Phase::Idle);
    EXPECT_TRUE(log.Contains("변경할 상태를 찾을 수 없습니다."));
}

// Counts the frames it lives through, one after each wait. It does not end by itself, so a counter
// that stands still shows that the routine was stopped. The counter must outlive the routine.
Engine::Routine Forever(int* resumes) {
    while (true) {
        co_await Engine::NextFrame();
        ++*resumes;
    }
}

TEST_F(SimpleStateMachineTest, StateRoutinesRunOnTheOwnerOnlyWhileInitialised) {
    SimpleStateMachine<Phase> machine;
    machine.Init(&states, owner);
    int first = 0;
    int second = 0;
    Engine::RoutineHandle handle = idle.StartCoroutine(Forever(&first));
    RunFrame();
    // One frame has passed, so first is 1. The swap stops that routine and puts the new one into
    // the handle, and the next frame raises only second.
    idle.SwapCoroutine(handle, Forever(&second));
    RunFrame();
    EXPECT_EQ(first, 1) << "the swapped-out routine is stopped";
    EXPECT_EQ(second, 1);
    idle.ReleaseCoroutine(handle);
    EXPECT_EQ(handle, Engine::RoutineHandle{});
    RunFrame();
    EXPECT_EQ(second, 1);

    machine.Release();
    TestSupport::LogCapture log;
    // A released state refuses with a log entry and a handle that is not running, rather than by
    // throwing; the swap below does the same under its own name.
    EXPECT_FALSE(idle.StartCoroutine(Forever(&first)).IsRunning());
    idle.SwapCoroutine(handle, Forever(&first));
    EXPECT_FALSE(handle.IsRunning());
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].text,
              "[SimpleFSM.SimpleState.StartCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
    EXPECT_EQ(log.entries[1].text,
              "[SimpleFSM.SimpleState.SwapCoroutine] 코루틴을 사용할 수 있는 상태가 아닙니다.");
}

}  // namespace
