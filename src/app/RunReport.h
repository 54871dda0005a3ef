#pragma once

#include <cstdint>
#include <string>

#include "app/BattleWatch.h"
#include "app/RecordedInput.h"
#include "dunvarra/common/AwayReward.h"

namespace App {

/// What a run did, for its closing report.
struct RunReport {
    std::int64_t frames = 0;
    double simulatedSeconds = 0.0;
    std::string activeScene;
    std::uint32_t seed = 0;
    BattleFigures battle;
    ReplayOutcome replay;
    /// Why the run could not start (no display, unknown first scene); empty when it ran.
    std::string error;
    /// No static table could be loaded: the run ended early, the log has said why.
    bool unplayable = false;
    /// The reward for time away claimed last (reported when --away was given).
    bool awayGiven = false;
    Dunvarra::Common::AwayReward::Reward away;
    bool awayShown = false;
    /// Section writes that failed in the run, and whether some progress was still not on disk
    /// when it ended.
    std::int64_t saveFailures = 0;
    bool savesFailing = false;
    /// The signal (SIGTERM, SIGINT) that ended the run early, or 0.
    int stoppedBySignal = 0;
};

/// The report as one line of JSON. The save figures are there only when a save failed, and the
/// signal only when one ended the run, so a run that went well reports as it always did.
std::string ReportJson(const RunReport& report);

/// The exit status of a game run that started: 5 when progress was left unsaved, 3 when a replay
/// was not followed, 128 + the signal when one ended the run, else 0.
int ExitStatus(const RunReport& report);

}  // namespace App
