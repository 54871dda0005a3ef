#include "dunvarra/common/SaveHealth.h"

#include <algorithm>
#include <bitset>

#include <fmt/format.h>

#include "dunvarra/common/UserDataToasts.h"
#include "dunvarra/ui/PopupManager.h"
#include "engine/Application.h"
#include "engine/FacadeReset.h"
#include "engine/FrameLoop.h"
#include "engine/Time.h"
#include "engine/io/Log.h"

namespace Dunvarra::Common {

namespace {
using Type = UserData::E_UserDataType;
constexpr std::size_t SectionCount = std::size(UserData::AllTypes);

enum class Notice { None, Failing, Recovered };

struct HealthState {
    std::bitset<SectionCount> pending;
    std::int64_t failures = 0;
    double retryPause = SaveHealth::RetryFirstSeconds;
    double nextRetryAt = 0.0;
    Notice noticeDue = Notice::None;
    bool retrying = false;             // inside a retry: its own saves report here again
    Engine::ListenerId frameHook = 0;  // present while something is pending or a notice is due
};

HealthState& State() {
    static HealthState state;
    return state;
}

const Engine::FacadeReset::Registrar saveHealthReset{"SaveHealth", Engine::FacadeReset::GameOrder,
                                                     [] { SaveHealth::Reset(); }};

std::size_t Index(Type type) {
    return static_cast<std::size_t>(type);
}

void SaveEveryPending() {
    HealthState& state = State();
    if (state.retrying) return;
    state.retrying = true;
    for (const Type type : UserData::AllTypes)
        if (state.pending.test(Index(type))) UserData::Save(type);
    state.retrying = false;
}

// The toast needs the battle's menus; until they exist the notice waits for a later frame.
void ShowDueNotice() {
    HealthState& state = State();
    if (state.noticeDue == Notice::None || !UI::PopupManager::CanShowToasts()) return;
    UserDataToasts::Plain(state.noticeDue == Notice::Failing ? SaveHealth::FailingNoticeKey
                                                             : SaveHealth::RecoveredNoticeKey);
    state.noticeDue = Notice::None;
}

void OnFrame() {
    HealthState& state = State();
    if (state.pending.any() && Engine::Time::UnscaledTime() >= state.nextRetryAt) SaveEveryPending();
    ShowDueNotice();
    if (state.pending.none() && state.noticeDue == Notice::None && state.frameHook != 0) {
        Engine::FrameLoop::OnAfterUpdate().RemoveListener(state.frameHook);
        state.frameHook = 0;
    }
}

void WatchFrames() {
    HealthState& state = State();
    if (state.frameHook == 0) state.frameHook = Engine::FrameLoop::OnAfterUpdate().AddListener(OnFrame);
}

void StartFailing() {
    HealthState& state = State();
    // Errors both: a shipped build's log keeps errors only, and both lines matter after the fact.
    Engine::Log::Error(
        fmt::format("Saves: progress is not being saved to '{}'; it is kept in memory and "
                    "written as soon as the folder takes it",
                    Engine::Application::ResolvePersistentDataPath()));
    // A recovery notice not yet shown and this one cancel out: the player was never told.
    state.noticeDue = state.noticeDue == Notice::Recovered ? Notice::None : Notice::Failing;
}

void Recover() {
    HealthState& state = State();
    Engine::Log::Error("Saves: progress is being saved again");
    state.noticeDue = state.noticeDue == Notice::Failing ? Notice::None : Notice::Recovered;
    state.retryPause = SaveHealth::RetryFirstSeconds;
}
}  // namespace

void SaveHealth::Record(UserData::E_UserDataType type, bool saved) {
    HealthState& state = State();
    const bool wasFailing = state.pending.any();
    if (saved) {
        // A section that failed before was written now, so the folder takes writes again: the
        // others need not wait for their pause. (A save of an unchanged section writes nothing
        // and proves nothing.)
        const bool written = state.pending.test(Index(type));
        state.pending.reset(Index(type));
        if (written) SaveEveryPending();
        if (wasFailing && state.pending.none()) Recover();
        return;
    }
    ++state.failures;
    state.pending.set(Index(type));
    if (!wasFailing) StartFailing();
    // One pause per round of retries, however many sections failed in it.
    const double now = Engine::Time::UnscaledTime();
    if (now >= state.nextRetryAt) {
        state.nextRetryAt = now + state.retryPause;
        state.retryPause = std::min(state.retryPause * 2.0, RetryLongestSeconds);
    }
    WatchFrames();
}

bool SaveHealth::Failing() {
    return State().pending.any();
}

std::int64_t SaveHealth::Failures() {
    return State().failures;
}

void SaveHealth::Reset() {
    State() = HealthState{};
}

}  // namespace Dunvarra::Common
