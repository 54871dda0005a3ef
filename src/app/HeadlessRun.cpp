#include "app/HeadlessRun.h"

#include "app/BattleWatch.h"
#include "app/RecordedInput.h"
#include "app/RunSetup.h"
#include "app/StopSignals.h"
#include "backend/null/FixedStepClock.h"
#include "backend/null/NullAudioBackend.h"
#include "backend/null/NullScreenCapture.h"
#include "engine/Application.h"
#include "engine/FrameLoop.h"
#include "engine/audio/Audio.h"
#include "kelvaro/statics/Helper.h"

namespace App {

RunReport RunHeadless(const LaunchOptions& options) {
    RunReport report;
    const auto logFile = OpenLogFile();
    const ScreenCaptureScope screen(std::make_shared<NullBackend::NullScreenCapture>());
    RecordedInput input(options);
    if (!input.Ok()) {
        report.error = input.Error();
        return report;
    }
    const LaunchOptions& run = input.Options();
    Engine::Application::SetFramesDrawn(false);  // the null backend draws nothing
    if (!PrepareRun(run, report)) return report;
    const BattleWatch battle(run.autoPlay);
    NullBackend::FixedStepClock clock;
    NullBackend::NullAudioBackend audio;
    Engine::Audio::SetBackend(&audio);
    Engine::FrameLoop loop(clock);
    // Without a frame limit a headless run plays one simulated minute.
    const std::int64_t frames = run.frames.value_or(3600);
    input.Start(report.seed);
    const StopSignals stop;
    for (std::int64_t frame = 0; frame < frames && !report.unplayable && StopSignals::Received() == 0;
         ++frame) {
        loop.RunFrame();
        // Nothing can be played without tables: a script waiting on this run learns it at once.
        report.unplayable =
            Kelvaro::Statics::Helper::LastOutcome() == Kelvaro::Statics::Helper::LoadOutcome::Failed;
    }
    report.stoppedBySignal = StopSignals::Received();
    input.Finish(loop, report);
    FinishRun(loop, battle, report);
    Engine::Audio::SetBackend(nullptr);
    return report;
}

}  // namespace App
