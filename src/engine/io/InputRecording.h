#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Input.h"

namespace Engine {

/// A run's input as a text file: a header of what the run started from, then every input feed
/// with the frame it took effect in, screen size changes, and checkpoints (a digest of the game
/// state at the end of some frames) that let a replay tell when it no longer follows the
/// recording. Lines are "<kind> <frame> <fields...>"; '#' starts a comment line. A checkpoint may
/// also carry the state it hashed as named values ("check 30 <digest> phase=BATTLE gold=12"), so a
/// replay can say which part of the state parted first.
struct InputRecording {
    static constexpr int FormatVersion = 1;

    // Header.
    std::uint32_t seed = 0;
    std::optional<int> scene;  // build index of the first scene
    std::string scenario;      // or a scenario's name
    bool autoPlay = false;
    std::int64_t frames = 0;  // frames the recorded run played (0: unknown)

    std::vector<InputFeedEvent> events;  // in feed order; frames never decrease
    struct ScreenSize {
        std::int64_t frame = 0;
        int width = 0;
        int height = 0;
    };
    std::vector<ScreenSize> screenSizes;
    /// A named part of the state, its value as text without spaces.
    using StateField = std::pair<std::string, std::string>;
    struct Checkpoint {
        std::int64_t frame = 0;
        std::uint64_t digest = 0;
        std::vector<StateField> fields;  // in the order the game lists them; may be empty
    };
    std::vector<Checkpoint> checkpoints;

    std::string ToText() const;
    /// Null with `error` set (the line and what is wrong with it) when the text is not a recording.
    static std::optional<InputRecording> FromText(const std::string& text, std::string& error);

    /// Writes the file at once (replacing it); false with `error` set when it cannot.
    bool Save(const std::string& path, std::string& error) const;
    static std::optional<InputRecording> Load(const std::string& path, std::string& error);
};

}  // namespace Engine
