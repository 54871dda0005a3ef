#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/io/InputRecording.h"

namespace Engine {

/// Feeds a recording back into Engine::Input at the frames it was recorded in, from the frame
/// loop's input hook, so the interface sees it exactly as it saw the live input. At each
/// recorded checkpoint it compares the owner's digest; the first difference is kept.
class InputReplayer {
public:
    using Digest = std::function<std::uint64_t()>;

    explicit InputReplayer(InputRecording recording, Digest digest = nullptr);
    ~InputReplayer();
    InputReplayer(const InputReplayer&) = delete;
    InputReplayer& operator=(const InputReplayer&) = delete;

    const InputRecording& Recording() const { return _recording; }
    /// Every event fed and every checkpoint seen.
    bool Finished() const;
    int CheckpointsCompared() const { return _compared; }
    /// Whether every checkpoint compared so far matched.
    bool Matches() const { return _firstMismatchFrame < 0; }
    /// -1 while everything matches.
    std::int64_t FirstMismatchFrame() const { return _firstMismatchFrame; }

private:
    InputRecording _recording;
    Digest _digest;
    std::size_t _nextEvent = 0;
    std::size_t _nextSize = 0;
    std::size_t _nextCheckpoint = 0;
    int _compared = 0;
    std::int64_t _firstMismatchFrame = -1;
    ListenerId _inputHook = 0;
    ListenerId _endHook = 0;
};

}  // namespace Engine
