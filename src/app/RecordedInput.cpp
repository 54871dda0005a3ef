#include "app/RecordedInput.h"

#include "app/RunReport.h"
#include "dunvarra/battle/stage/BattleStateDigest.h"
#include "engine/Random.h"
#include "engine/io/Log.h"
#include "engine/ui/Screen.h"

namespace App {

namespace {

// Checkpoints twice a second of fixed-step play: a divergence is found within half a second.
constexpr int CheckpointInterval = 30;

}  // namespace

RecordedInput::RecordedInput(const LaunchOptions& options) : _options(options) {
    if (!options.recordPath.empty() || !options.replayPath.empty()) _options.fixedStep = true;
    if (options.replayPath.empty()) return;
    std::optional<Engine::InputRecording> recording =
        Engine::InputRecording::Load(options.replayPath, _error);
    if (!recording) return;
    // The recording says how its run began; a replay that began otherwise could not follow it.
    _options.seed = recording->seed;
    _options.seedGiven = true;
    _options.scene = recording->scene;
    _options.scenario = recording->scenario;
    _options.autoPlay = recording->autoPlay;
    if (!options.frames && recording->frames > 0) _options.frames = recording->frames;
    // The scene is laid out for the screen it starts on: that of the recording's first frame.
    if (!recording->screenSizes.empty() && recording->screenSizes.front().frame <= 1)
        Engine::UI::Screen::SetSize(recording->screenSizes.front().width,
                                    recording->screenSizes.front().height);
    _recordingToReplay = std::make_unique<Engine::InputRecording>(std::move(*recording));
}

RecordedInput::~RecordedInput() = default;

void RecordedInput::Start() {
    if (_recordingToReplay)
        _replayer = std::make_unique<Engine::InputReplayer>(
            *_recordingToReplay, Dunvarra::Battle::BattleStateDigest, Dunvarra::Battle::BattleStateFields);
    if (_options.recordPath.empty()) return;
    Engine::InputRecording header;
    header.seed = _options.seedGiven ? _options.seed : Engine::Random::DefaultSeed;
    header.scene = _options.scene;
    header.scenario = _options.scenario;
    header.autoPlay = _options.autoPlay;
    _recorder =
        std::make_unique<Engine::InputRecorder>(std::move(header), Dunvarra::Battle::BattleStateDigest,
                                                CheckpointInterval, Dunvarra::Battle::BattleStateFields);
}

void RecordedInput::Finish(const Engine::FrameLoop& loop, RunReport& report) {
    if (_replayer) {
        report.replay.present = true;
        report.replay.matched = _replayer->Matches();
        report.replay.checkpoints = _replayer->CheckpointsCompared();
        report.replay.firstMismatchFrame = _replayer->FirstMismatchFrame();
        report.replay.firstMismatchField = _replayer->FirstMismatchField();
        _replayer.reset();
    }
    if (!_recorder) return;
    const Engine::InputRecording recording = _recorder->Finish(loop.FramesRun());
    _recorder.reset();
    std::string error;
    if (recording.Save(_options.recordPath, error))
        Engine::Log::Message("Input of " + std::to_string(recording.frames) + " frames recorded to " +
                             _options.recordPath);
    else
        report.error = error;
}

}  // namespace App
