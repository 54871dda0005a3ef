/*
 * Three listeners build up one recording while the game runs: the input hook notes the screen
 * size, the feed hook copies each applied feed, and the after-update hook takes checkpoints. All
 * stamp their entries with Time::FrameCount(), the number InputReplayer later matches against.
 */
#include "engine/InputRecorder.h"

#include <utility>

#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Screen.h"

namespace Engine {

InputRecorder::InputRecorder(InputRecording header, Digest digest, int checkpointInterval, StateFields fields)
    : _recording(std::move(header)),
      _digest(std::move(digest)),
      _checkpointInterval(checkpointInterval),
      _fields(std::move(fields)) {
    // The header may be an earlier recording; its events, sizes and checkpoints are dropped and
    // its other fields kept.
    _recording.events.clear();
    _recording.screenSizes.clear();
    _recording.checkpoints.clear();
    _inputHook = FrameLoop::OnInput().AddListener([this] {
        const int width = UI::Screen::Width();
        const int height = UI::Screen::Height();
        const auto& sizes = _recording.screenSizes;
        if (sizes.empty() || sizes.back().width != width || sizes.back().height != height)
            _recording.screenSizes.push_back({Time::FrameCount(), width, height});
    });
    _feedHook = Input::OnFeedApplied().AddListener([this](const InputFeedEvent& event) {
        InputFeedEvent recorded = event;
        recorded.frame = Time::FrameCount();
        _recording.events.push_back(recorded);
    });
    _endHook = FrameLoop::OnAfterUpdate().AddListener([this] {
        const std::int64_t frame = Time::FrameCount();
        // An interval of 30 gives checkpoints at frames 0, 30 and 60. Testing for zero first also
        // keeps the remainder from dividing by it.
        if (!_digest || _checkpointInterval <= 0 || frame % _checkpointInterval != 0) return;
        InputRecording::Checkpoint checkpoint{frame, _digest(), {}};
        if (_fields)
            for (auto& [name, value] : _fields())
                checkpoint.fields.emplace_back(std::move(name), InputRecording::KeptValue(value));
        _recording.checkpoints.push_back(std::move(checkpoint));
    });
}

// The listeners capture this, so they must not outlive the recorder.
InputRecorder::~InputRecorder() {
    FrameLoop::OnInput().RemoveListener(_inputHook);
    Input::OnFeedApplied().RemoveListener(_feedHook);
    FrameLoop::OnAfterUpdate().RemoveListener(_endHook);
}

InputRecording InputRecorder::Finish(std::int64_t framesRun) const {
    // Works on a copy, so recording can go on afterwards.
    InputRecording recording = _recording;
    recording.frames = framesRun;
    return recording;
}

}  // namespace Engine
