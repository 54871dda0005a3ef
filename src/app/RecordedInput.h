#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/LaunchOptions.h"
#include "engine/FrameLoop.h"
#include "engine/InputRecorder.h"
#include "engine/InputReplayer.h"

namespace App {

struct RunReport;

/// How a replay went, for the run's report.
struct ReplayOutcome {
    bool present = false;  // the run replayed a recording
    bool matched = true;   // every checkpoint of the recording matched the game
    int checkpoints = 0;   // checkpoints compared
    std::int64_t firstMismatchFrame = -1;
    std::string firstMismatchField;  // the first state field that differed there ("digest": only the digest)
};

/// Why `path` may not take a recording (empty when it may): --record replaces only a new name or
/// an existing regular file that is none of the files in `dataFolder`, so that it never destroys
/// a device, a pipe, a link's target folder entry or a save.
std::string RecordTargetProblem(const std::string& path, const std::string& dataFolder);

/// The --record and --replay side of a run. A replay's header (seed, first scene or scenario,
/// auto, frames) decides how the run starts, so the same command reproduces it; both run on the
/// fixed-step clock. Construct before PrepareRun (it reads the recording), Start after the
/// backend's hooks and PrepareRun, Finish after the last frame.
class RecordedInput {
public:
    explicit RecordedInput(const LaunchOptions& options);
    ~RecordedInput();

    /// False with Error() set when the recording to replay cannot be read, or the file to record
    /// to may not be replaced.
    bool Ok() const { return _error.empty(); }
    const std::string& Error() const { return _error; }
    /// The options the run goes by: the command line's, with a replay's header over them.
    const LaunchOptions& Options() const { return _options; }
    bool Replaying() const { return static_cast<bool>(_recordingToReplay); }

    /// `seed` is the one the run was seeded with, which a recording keeps.
    void Start(std::uint32_t seed);
    /// Writes the recording (a failure goes to the report's error) and fills in the replay outcome.
    void Finish(const Engine::FrameLoop& loop, RunReport& report);

private:
    LaunchOptions _options;
    std::string _error;
    std::unique_ptr<Engine::InputRecording> _recordingToReplay;
    std::unique_ptr<Engine::InputReplayer> _replayer;
    std::unique_ptr<Engine::InputRecorder> _recorder;
};

}  // namespace App
