#pragma once

#include <cstdint>

#include "dunvarra/common/UserData.h"

namespace Dunvarra::Common {

/// Whether the player's progress reaches the disk. Every section save reports here; a section
/// whose write failed stays pending, with its newest state in memory, and is written again from
/// the frame loop after a pause that doubles from RetryFirstSeconds up to RetryLongestSeconds of
/// unscaled time (a folder that stays broken costs a few writes a minute, not one a frame). A
/// pending section saved for any other reason in between is written at once, and when that
/// succeeds every other pending section is written with it. The player is told once when saves
/// start failing and once when they work again: a toast in the battle's menus (when there are
/// none yet, on the first frame that has them) and an error line in the log. Main thread only;
/// free while every save succeeds.
class SaveHealth {
public:
    static constexpr double RetryFirstSeconds = 1.0;
    static constexpr double RetryLongestSeconds = 30.0;

    /// The locale keys of the two notices.
    static constexpr const char* FailingNoticeKey = "TOAST_SAVES_FAILING";
    static constexpr const char* RecoveredNoticeKey = "TOAST_SAVES_RECOVERED";

    /// Called by UserData::Save with the outcome of one section's write.
    static void Record(UserData::E_UserDataType type, bool saved);

    /// Some section's newest state is not on disk.
    static bool Failing();
    /// Failed section writes in this run, retries included.
    static std::int64_t Failures();

    /// Back to the start-up state: nothing pending, nothing counted.
    static void Reset();
};

}  // namespace Dunvarra::Common
