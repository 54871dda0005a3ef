#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Input.h"

namespace Engine {

/// A run's input as a text file: a header of what the run started from, then every input feed
/// with the frame it took effect in, screen size changes, and checkpoints (a digest of the game
/// state at the end of some frames) that let a replay tell when it no longer follows the
/// recording. Lines are "<kind> <frame> <fields...>"; '#' starts a comment line. A checkpoint may
/// also carry the values of the state it hashed, so a replay can say which part parted first: the
/// header line "state <name>..." names them once, and each "check <frame> <digest>" is followed on
/// its line by one value per name.
struct InputRecording {
    static constexpr int FormatVersion = 1;
    /// Bounds on what a reader takes in. A year of fixed-step play at an hour a day is about
    /// 70 MB of checkpoints and input, about 200 MB with the state values; no line the writer makes
    /// comes near 200 bytes (a value is kept to MaxStateValueBytes); a run of a
    /// leap year at 60 frames a second has MaxFrames frames.
    static constexpr std::size_t MaxFileBytes = std::size_t{256} << 20;
    static constexpr std::size_t MaxLineBytes = 200;
    static constexpr std::int64_t MaxFrames = std::int64_t{60} * 60 * 60 * 24 * 366;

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
        // In the order the game lists them; empty, or the names of the first checkpoint that has
        // any (the writer keeps the values of a checkpoint only when its names are those).
        std::vector<StateField> fields;
    };
    std::vector<Checkpoint> checkpoints;

    /// A state value as a recording keeps it: itself, or past MaxStateValueBytes "#" and the hex
    /// of its 64-bit FNV-1a hash, so every line stays short whatever the number.
    static constexpr std::size_t MaxStateValueBytes = 20;
    static std::string KeptValue(std::string_view value);

    std::string ToText() const;
    /// Null with `error` set (the line and what is wrong with it, quoting a short prefix of the
    /// word at most) when the text is not a recording: no first line that names the format, no
    /// version line before the others, a line too long, a frame that goes back or lies past the
    /// run's frames (or MaxFrames), more than `maxBytes` in all. Reads line by line, so memory
    /// follows what the lines hold, not the length of the input.
    static std::optional<InputRecording> Read(std::istream& in, std::string& error,
                                              std::size_t maxBytes = MaxFileBytes);
    static std::optional<InputRecording> FromText(const std::string& text, std::string& error);

    /// Writes the file at once (replacing it); false with `error` set when it cannot. The caller
    /// decides whether the path may be replaced.
    bool Save(const std::string& path, std::string& error) const;
    static std::optional<InputRecording> Load(const std::string& path, std::string& error);
};

}  // namespace Engine
