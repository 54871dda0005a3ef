/*
 * Plays a recording back with three cursors, for screen sizes, events and checkpoints, that only
 * move forward. The input hook sets the size and then queues the frame's events; the after-update
 * hook compares checkpoints once the frame has run. The cursors rely on each list being in
 * ascending frame order.
 */
#include "engine/InputReplayer.h"

#include <algorithm>
#include <utility>

#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/io/Log.h"
#include "engine/ui/Screen.h"

namespace Engine {

InputReplayer::InputReplayer(InputRecording recording, Digest digest, StateFields fields)
    : _recording(std::move(recording)), _digest(std::move(digest)), _fields(std::move(fields)) {
    // Fed in the input phase, so the frame applies them exactly where the live input would be.
    _inputHook = FrameLoop::OnInput().AddListener([this] {
        const std::int64_t frame = Time::FrameCount();
        const auto& sizes = _recording.screenSizes;
        // Entries from frames already past are taken too, so with sizes at frames 0 and 40, a
        // first call at frame 50 applies both and ends on the later one.
        while (_nextSize < sizes.size() && sizes[_nextSize].frame <= frame) {
            const InputRecording::ScreenSize& size = sizes[_nextSize++];
            if (size.width != UI::Screen::Width() || size.height != UI::Screen::Height())
                UI::Screen::SetSize(size.width, size.height);
        }
        const auto& events = _recording.events;
        while (_nextEvent < events.size() && events[_nextEvent].frame <= frame)
            Input::Feed(events[_nextEvent++]);
    });
    _endHook = FrameLoop::OnAfterUpdate().AddListener([this] {
        const std::int64_t frame = Time::FrameCount();
        const auto& checkpoints = _recording.checkpoints;
        while (_nextCheckpoint < checkpoints.size() && checkpoints[_nextCheckpoint].frame <= frame) {
            const InputRecording::Checkpoint& checkpoint = checkpoints[_nextCheckpoint++];
            // A checkpoint whose frame was passed over is consumed without comparing, since the
            // current state belongs to another frame.
            if (!_digest || checkpoint.frame != frame) continue;
            ++_compared;
            // After the first mismatch checkpoints are still counted but no longer compared, so
            // the earliest difference is the one kept.
            if (_firstMismatchFrame < 0) Compare(checkpoint);
        }
    });
}

void InputReplayer::Compare(const InputRecording::Checkpoint& checkpoint) {
    std::string differing;
    if (!checkpoint.fields.empty() && _fields) {
        const std::vector<InputRecording::StateField> now = _fields();
        for (const auto& [name, value] : checkpoint.fields) {
            const auto same = [&name = name](const InputRecording::StateField& f) { return f.first == name; };
            const auto found = std::find_if(now.begin(), now.end(), same);
            // A field the game no longer reports counts as different. The live value goes through
            // KeptValue because the recorder stored it in that form.
            if (found == now.end() || InputRecording::KeptValue(found->second) != value) {
                differing = name;
                break;
            }
        }
    }
    // The digest is computed only when no field differs; the caller has already checked that
    // _digest is set.
    if (differing.empty() && _digest() == checkpoint.digest) return;
    _firstMismatchFrame = checkpoint.frame;
    _firstMismatchField = differing.empty() ? DigestOnly : differing;
    Log::Error("The replay no longer follows its recording: the game differs at frame " +
               std::to_string(checkpoint.frame) + ", first in " + _firstMismatchField);
}

InputReplayer::~InputReplayer() {
    FrameLoop::OnInput().RemoveListener(_inputHook);
    FrameLoop::OnAfterUpdate().RemoveListener(_endHook);
}

// Screen sizes still to come don't count, and a recording without events or checkpoints is
// finished from the start.
bool InputReplayer::Finished() const {
    return _nextEvent >= _recording.events.size() && _nextCheckpoint >= _recording.checkpoints.size();
}

}  // namespace Engine
