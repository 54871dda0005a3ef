#pragma once

#include <functional>
#include <string_view>

namespace Engine::Sdk {

/// What the dependency check of the app-services SDK answers; only Available means ready.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

/// The status's name as the log shows it ("UnavailableMissing").
const char* ToString(DependencyStatus status);

/// Stand-in of the app-services SDK's start: the dependency check is recorded under "Firebase"
/// and answered by the stand-in itself, a set number of frames later. The real check answers on a
/// worker thread, so callers must treat the answer as coming from another thread; the stand-in
/// answers on the main thread, in the input phase of the frame that is due, so runs stay identical.
class FirebaseApp {
public:
    static constexpr std::string_view ServiceName = "Firebase";
    using DependencyCallback = std::function<void(DependencyStatus)>;

    /// Frames between the check and its answer unless SetAnswer says otherwise.
    static constexpr int DefaultAnswerFrames = 30;

    /// Starts the check; `callback` gets the status after the configured number of frames (at
    /// once, before returning, when that number is 0; never when it is negative).
    static void CheckAndFixDependenciesAsync(DependencyCallback callback);

    /// How later checks are answered: `status`, `afterFrames` frames after the check.
    static void SetAnswer(DependencyStatus status, int afterFrames);
    /// Checks made and not yet answered.
    static int PendingChecks();

    /// Back to the start-up state: nothing pending, Available after DefaultAnswerFrames.
    static void Reset();
};

}  // namespace Engine::Sdk
