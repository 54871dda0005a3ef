#pragma once

// One input of the recording-reader fuzzer: shared by the fuzzer and by the test that replays the
// seed corpus and every input the fuzzer broke the reader with. Header-only, so the test needs no
// fuzzing build.
//
// Input: the bytes of a recording file. What the reader takes must write back to a text that
// reads again to the same recording; what it refuses must say why in a short line.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/io/InputRecording.h"

namespace RecordingFuzz {

/// Empty when the reader behaved; else what went wrong.
inline std::string RunInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<Engine::InputRecording> read = Engine::InputRecording::FromText(text, error);
    if (!read) {
        if (error.empty()) return "a refusal without a reason";
        if (error.size() > 200) return "a refusal of " + std::to_string(error.size()) + " bytes";
        return "";
    }
    const std::string written = read->ToText();
    const std::optional<Engine::InputRecording> again = Engine::InputRecording::FromText(written, error);
    if (!again) return "what it wrote does not read back: " + error;
    if (again->ToText() != written) return "what it wrote reads back to another recording";
    return "";
}

}  // namespace RecordingFuzz
