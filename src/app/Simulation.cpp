#include "app/Simulation.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include <fmt/format.h>

#include "app/BattleWatch.h"
#include "app/RunReport.h"
#include "app/RunSetup.h"
#include "app/SimulationFolder.h"
#include "app/SimulationPolicy.h"
#include "app/StageLog.h"
#include "app/StopSignals.h"
#include "backend/null/FixedStepClock.h"
#include "backend/null/NullAudioBackend.h"
#include "backend/null/NullScreenCapture.h"
#include "dunvarra/common/AwayReward.h"
#include "dunvarra/common/UserData.h"
#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "kelvaro/statics/Helper.h"

namespace App {

namespace {
// The stages the tuning goals speak of.
constexpr int FirstBossStage = 5;
// Also bounds the longest stay in the summary, which leaves out time spent on this stage or later
// ones.
constexpr int GoalStage = 100;
// Game time between two progress lines.
constexpr double ProgressEverySeconds = 600.0;

// The saves of the run wait for no disk while it lives.
struct DeferredFlushes {
    DeferredFlushes() { Engine::Files::SetFlushesDeferred(true); }
    ~DeferredFlushes() { Engine::Files::SetFlushesDeferred(false); }
    DeferredFlushes(const DeferredFlushes&) = delete;
    DeferredFlushes& operator=(const DeferredFlushes&) = delete;
};

std::string Clock(double seconds) {
    // Fractions of a second are dropped: 3725.9 becomes 1:02:05.
    const auto whole = static_cast<long long>(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string ReachedText(const StageLog& stages, int stage) {
    // Zero is a real time, for a stage reached in the first frame, so only a negative value means
    // never.
    const double at = stages.ReachedAt(stage);
    return at < 0.0 ? "never" : Clock(at);
}

// The day (from 1) on which game time `at` of play falls, playing `dayOfPlay` seconds a day.
long long DayOf(double at, double dayOfPlay) {
    return static_cast<long long>(at / dayOfPlay) + 1;
}

void PrintDays(const StageLog& stages, double dayOfPlay, double seconds, std::ostream& progress) {
    const auto dayText = [&](int stage) {
        const double at = stages.ReachedAt(stage);
        return at < 0.0 ? std::string("never") : fmt::format("day {}", DayOf(at, dayOfPlay));
    };
    progress << fmt::format(
        "simulate: playing {:.2f} h a day: {:.1f} days played; first boss stage on {}, "
        "stage {} on {}\n",
        dayOfPlay / 3600.0, seconds / dayOfPlay, dayText(FirstBossStage), GoalStage, dayText(GoalStage));
}

void PrintSummary(const StageLog& stages, const BattleWatch& battle, double seconds, double wallSeconds,
                  std::ostream& progress) {
    int waitedOn = 0;
    double longest = stages.LongestWait(GoalStage, waitedOn);
    // A stage still not left at the end is a stall too.
    const int farthest = stages.FarthestStage();
    if (farthest >= 1 && farthest < GoalStage && seconds - stages.ReachedAt(farthest) > longest) {
        longest = seconds - stages.ReachedAt(farthest);
        waitedOn = farthest;
    }
    const BattleFigures figures = battle.Figures();
    progress << fmt::format(
        "simulate: done, {} of game time in {:.1f} s ({:.0f} game seconds a second); farthest stage {}, "
        "level {}, {} deaths, {} time-outs, {} bosses beaten\n",
        Clock(seconds), wallSeconds, wallSeconds > 0.0 ? seconds / wallSeconds : 0.0, farthest, figures.level,
        figures.deaths, figures.timeOuts, figures.bossesBeaten);
    progress << fmt::format(
        "simulate: first boss stage ({}) reached at {}, stage {} at {}; longest stay up to "
        "stage {}: {} on stage {}\n",
        FirstBossStage, ReachedText(stages, FirstBossStage), GoalStage, ReachedText(stages, GoalStage),
        GoalStage, Clock(longest), waitedOn);
}

// A run that played on (saves failing, or a signal) ends as such; the summary above is whole.
// Unsaved progress is named first: it is what the player loses.
int SimulationStatus(int status, const RunReport& report, std::ostream& progress) {
    if (report.savesFailing) {
        progress << fmt::format(
            "simulate: progress could not be saved ({} failed writes; the log says why)\n",
            report.saveFailures);
        return 5;
    }
    if (status != 0) return status;
    if (const int signal = StopSignals::Received(); signal != 0) {
        progress << fmt::format("simulate: stopped by signal {} after {} of game time\n", signal,
                                Clock(report.simulatedSeconds));
        return 128 + signal;
    }
    return 0;
}
}  // namespace

int RunSimulation(const LaunchOptions& options, std::ostream& csv, std::ostream& progress) {
    SimulationFolder folder(options.dataDir);
    if (folder.Path().empty()) {
        progress << "simulate: " << folder.Error() << "\n";
        return 1;
    }
    LaunchOptions run = options;
    run.headless = true;
    run.autoPlay = true;
    run.dataDir = folder.Path().string();
    // Nothing of the run must survive a crash but what its end leaves: the saves are written
    // without waiting for the disk (the greedy policy buys and saves constantly), and a named data
    // folder gets them once, durably, at the end.
    std::optional<DeferredFlushes> deferred(std::in_place);
    RunReport report;
    const auto logFile = OpenLogFile();
    const ScreenCaptureScope screen(std::make_shared<NullBackend::NullScreenCapture>());
    Engine::Application::SetFramesDrawn(false);  // the null backend draws nothing
    if (!PrepareRun(run, report)) {
        progress << "simulate: " << report.error << "\n";
        return 1;
    }
    NullBackend::FixedStepClock clock;
    const double step = clock.Step();
    double seconds = 0.0;
    const BattleWatch battle(true);
    StageLog stages(csv, seconds, battle);
    const SimulationPolicy policy(options.spendPolicy);
    stages.CountDrawsOf(&policy);
    NullBackend::NullAudioBackend audio;
    Engine::Audio::SetBackend(&audio);
    Engine::FrameLoop loop(clock);
    csv << StageLog::Header() << "\n";

    const auto frames =
        static_cast<std::int64_t>(std::ceil(options.simulateHours.value_or(0.0) * 3600.0 / step));
    const auto started = std::chrono::steady_clock::now();
    const auto wall = [&started] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    double nextProgress = ProgressEverySeconds;
    // A player who plays some hours a day is away the rest; each day's end pays for the time away.
    const double dayOfPlay = options.hoursADay.value_or(0.0) * 3600.0;
    double nextDay = dayOfPlay;
    const auto awayADay = static_cast<std::int64_t>(86400.0 - dayOfPlay);
    int status = 0;
    const StopSignals stop;
    for (std::int64_t frame = 0; frame < frames && StopSignals::Received() == 0; ++frame) {
        loop.RunFrame();
        // Counted in whole steps, so the times in the rows do not drift with float sums.
        seconds = static_cast<double>(frame + 1) * step;
        if (Kelvaro::Statics::Helper::LastOutcome() == Kelvaro::Statics::Helper::LoadOutcome::Failed) {
            progress << "simulate: the static tables could not be loaded (the log says why)\n";
            status = 1;
            break;
        }
        if (dayOfPlay > 0.0 && seconds >= nextDay && Dunvarra::Common::UserData::Initialized()) {
            nextDay += dayOfPlay;
            Dunvarra::Common::AwayReward::Credit(awayADay);
        }
        // A CSV that no longer reaches its reader ends the run: hours of play would go nowhere.
        if (!csv) {
            progress << "simulate: cannot write the CSV to its output\n";
            status = 1;
            break;
        }
        if (seconds >= nextProgress) {
            nextProgress += ProgressEverySeconds;
            progress << fmt::format(
                "simulate: {} game, stage {} (farthest {}), level {}, {} deaths, {:.0f} s\n", Clock(seconds),
                Dunvarra::Common::UserData::Battle().Stage(), stages.FarthestStage(),
                Dunvarra::Common::UserData::Currency().Level(), battle.Deaths(), wall());
        }
    }
    csv.flush();
    if (status == 0) PrintSummary(stages, battle, seconds, wall(), progress);
    if (status == 0)
        progress << fmt::format("simulate: {} purchases, {} cards drawn\n", policy.Purchases(),
                                policy.Draws());
    if (status == 0 && dayOfPlay > 0.0) PrintDays(stages, dayOfPlay, seconds, progress);
    FinishRun(loop, battle, report);
    // The same one-line report as a headless run closes the summary.
    if (status == 0) progress << ReportJson(report) << "\n";
    Engine::Audio::SetBackend(nullptr);
    deferred.reset();
    // The run's saves were kept in a folder of its own; the data folder gets them once, durably,
    // also when a signal cut the run short. A write-back that fails is the same failure as a save
    // that could not be written.
    const bool writtenBack = folder.WriteBack();
    status = SimulationStatus(status, report, progress);
    if (!writtenBack) {
        progress << "simulate: progress could not be saved: " << folder.Error() << "\n";
        status = 5;
    }
    return status;
}

}  // namespace App
