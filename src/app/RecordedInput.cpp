#include "app/RecordedInput.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "app/RunReport.h"
#include "dunvarra/battle/stage/BattleStateDigest.h"
#include "engine/Application.h"
#include "engine/io/Log.h"
#include "engine/ui/Screen.h"

namespace App {

namespace {

// Checkpoints twice a second of fixed-step play: a divergence is found within half a second.
constexpr int CheckpointInterval = 30;

namespace fs = std::filesystem;

// Whether `file` is the same file as one in the data folder (a save, its backup, the settings),
// under any name or link.
bool IsInDataFolder(const struct stat& file, const fs::path& dataFolder) {
    std::error_code error;
    for (fs::recursive_directory_iterator entry(dataFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        struct stat other {};
        if (::lstat(entry->path().c_str(), &other) == 0 && other.st_dev == file.st_dev &&
            other.st_ino == file.st_ino)
            return true;
    }
    return false;
}
}  // namespace

std::string RecordTargetProblem(const std::string& path, const std::string& dataFolder) {
    struct stat target {};
    if (::lstat(path.c_str(), &target) != 0) return "";  // a new name
    // The recording is written beside the target and renamed over it: whatever is there is replaced.
    if (!S_ISREG(target.st_mode))
        return "--record will not replace '" + path + "', which is not a regular file; name a new file";
    if (IsInDataFolder(target, dataFolder))
        return "--record will not replace '" + path + "', a file of the data folder; name a file outside it";
    return "";
}

RecordedInput::RecordedInput(const LaunchOptions& options) : _options(options) {
    if (!options.recordPath.empty() || !options.replayPath.empty()) _options.fixedStep = true;
    if (!options.recordPath.empty()) {
        _error = RecordTargetProblem(
            options.recordPath,
            options.dataDir.empty() ? Engine::Application::ResolvePersistentDataPath() : options.dataDir);
        if (!_error.empty()) return;
    }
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

void RecordedInput::Start(std::uint32_t seed) {
    if (_recordingToReplay)
        _replayer = std::make_unique<Engine::InputReplayer>(
            *_recordingToReplay, Dunvarra::Battle::BattleStateDigest, Dunvarra::Battle::BattleStateFields);
    if (_options.recordPath.empty()) return;
    Engine::InputRecording header;
    header.seed = seed;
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
    // Checked again: the path may have become something else while the run played.
    std::string error =
        RecordTargetProblem(_options.recordPath, Engine::Application::ResolvePersistentDataPath());
    if (error.empty() && recording.Save(_options.recordPath, error))
        Engine::Log::Message("Input of " + std::to_string(recording.frames) + " frames recorded to " +
                             _options.recordPath);
    else
        report.error = error;
}

}  // namespace App
