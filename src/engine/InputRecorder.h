#pragma once

#include <cstdint>
#include <functional>

#include "engine/Event.h"
#include "engine/io/InputRecording.h"

namespace Engine {

/// Writes down every input feed as it takes effect (with Time::FrameCount()), the screen size
/// whenever it changes, and every `checkpointInterval` frames the digest the owner computes, with
/// the named state fields it hashed when the owner gives them. Lives
/// for the length of a run; construct it after the backend's input hook so that the size it sees
/// is the one the frame uses.
class InputRecorder {
public:
    using Digest = std::function<std::uint64_t()>;
    using StateFields = std::function<std::vector<InputRecording::StateField>()>;

    explicit InputRecorder(InputRecording header, Digest digest = nullptr, int checkpointInterval = 30,
                           StateFields fields = nullptr);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    /// What was recorded so far; `frames` set to the frames run.
    InputRecording Finish(std::int64_t framesRun) const;
    const InputRecording& Recording() const { return _recording; }

private:
    InputRecording _recording;
    Digest _digest;
    int _checkpointInterval;
    StateFields _fields;
    ListenerId _inputHook = 0;
    ListenerId _feedHook = 0;
    ListenerId _endHook = 0;
};

}  // namespace Engine
