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
};

/// The report as one line of JSON.
std::string ReportJson(const RunReport& report);

}  // namespace App
