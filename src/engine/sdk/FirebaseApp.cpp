/*
 * Queues dependency checks and answers them from a listener on the frame loop's input event. A
 * check stores the configured status and a due frame in the pending list, and the listener stays
 * registered only while that list has entries. One function-local state object holds the answer
 * settings, the list and the listener id, and Reset returns it to its defaults.
 */
#include "engine/sdk/FirebaseApp.h"

#include <cstdint>
#include <vector>

#include "engine/FacadeReset.h"
#include "engine/FrameLoop.h"
#include "engine/Time.h"
#include "engine/sdk/RecordedCall.h"

namespace Engine::Sdk {

namespace {
struct PendingCheck {
    FirebaseApp::DependencyCallback callback;
    // Fixed when the check starts, so a later SetAnswer does not change it.
    DependencyStatus status;
    std::int64_t dueFrame;
};

struct FirebaseAppState {
    DependencyStatus answer = DependencyStatus::Available;
    int answerFrames = FirebaseApp::DefaultAnswerFrames;
    std::vector<PendingCheck> pending;
    // 0 means no listener is registered.
    ListenerId frameListener = 0;
};

FirebaseAppState& State() {
    static FirebaseAppState state;
    return state;
}

void AnswerDueChecks() {
    FirebaseAppState& state = State();
    const std::int64_t frame = Time::FrameCount();
    std::vector<PendingCheck> due;
    // Due checks leave the list before any callback runs, since a callback may start a new check
    // and append to it.
    std::erase_if(state.pending, [&](PendingCheck& check) {
        if (check.dueFrame > frame) return false;
        due.push_back(std::move(check));
        return true;
    });
    // Clearing the id before the callbacks run lets a check started inside one register a listener
    // again.
    if (state.pending.empty()) {
        FrameLoop::OnInput().RemoveListener(state.frameListener);
        state.frameListener = 0;
    }
    for (PendingCheck& check : due)
        check.callback(check.status);
}

const FacadeReset::Registrar firebaseAppReset{"Sdk.FirebaseApp", FacadeReset::ServiceOrder,
                                              [] { FirebaseApp::Reset(); }};
}  // namespace

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

void FirebaseApp::CheckAndFixDependenciesAsync(DependencyCallback callback) {
    RecordedCalls::Record(ServiceName, "CheckAndFixDependenciesAsync");
    FirebaseAppState& state = State();
    // A negative delay drops the callback, so PendingChecks does not count it.
    if (!callback || state.answerFrames < 0) return;
    if (state.answerFrames == 0) {
        callback(state.answer);
        return;
    }
    // With a delay of 30 at frame 100, the check is due at frame 130.
    state.pending.push_back({std::move(callback), state.answer, Time::FrameCount() + state.answerFrames});
    if (state.frameListener == 0) state.frameListener = FrameLoop::OnInput().AddListener(AnswerDueChecks);
}

void FirebaseApp::SetAnswer(DependencyStatus status, int afterFrames) {
    State().answer = status;
    State().answerFrames = afterFrames;
}

int FirebaseApp::PendingChecks() {
    return static_cast<int>(State().pending.size());
}

void FirebaseApp::Reset() {
    FirebaseAppState& state = State();
    // The listener must go first, because overwriting the state loses its id.
    if (state.frameListener != 0) FrameLoop::OnInput().RemoveListener(state.frameListener);
    state = FirebaseAppState{};
}

}  // namespace Engine::Sdk
