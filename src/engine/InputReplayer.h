#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/io/InputRecording.h"

namespace Engine {

/// Feeds a recording back into Engine::Input at the frames it was recorded in, from the frame
/// loop's input hook, so the interface sees it exactly as it saw the live input. At each
/// recorded checkpoint it compares the owner's digest and, where the recording kept them, the
/// named state fields; the first difference is kept with the first field that differs.
class InputReplayer {
public:
    using Digest = std::function<std::uint64_t()>;
    using StateFields = std::function<std::vector<InputRecording::StateField>()>;
    /// What FirstMismatchField names when only the digest differs (or no fields were recorded).
    static constexpr const char* DigestOnly = "digest";

    explicit InputReplayer(InputRecording recording, Digest digest = nullptr, StateFields fields = nullptr);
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
    /// At the first mismatching checkpoint, the first recorded field whose value the game no
    /// longer has, in the recording's order; DigestOnly when every recorded field agreed; empty
    /// while everything matches.
    const std::string& FirstMismatchField() const { return _firstMismatchField; }

private:
    InputRecording _recording;
    void Compare(const InputRecording::Checkpoint& checkpoint);

    Digest _digest;
    StateFields _fields;
    std::string _firstMismatchField;
    std::size_t _nextEvent = 0;
    std::size_t _nextSize = 0;
    std::size_t _nextCheckpoint = 0;
    int _compared = 0;
    std::int64_t _firstMismatchFrame = -1;
    ListenerId _inputHook = 0;
    ListenerId _endHook = 0;
};

}  // namespace Engine
