/*
 * Turns an input recording into line-based text and back, so that a run's input can be stored and
 * fed again. Saving goes from ToText, which merges sizes, events and checkpoints by frame, to an
 * atomic file write. Loading goes through Read, which bounds each line before Words splits it and
 * ReadLine stores its values. The last frame seen is carried from line to line to keep frames from
 * going backwards. The first problem ends the read, and the caller gets nullopt with a text saying
 * what is wrong, never a half-filled recording.
 */
#include "engine/io/InputRecording.h"

#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <istream>
#include <limits>
#include <sstream>
#include <string_view>
#include <system_error>

#include "engine/io/Files.h"

namespace Engine {

namespace {

// Only the start of the first line is compared with this. The '#' also makes that line a comment,
// so ReadLine never has to handle it.
constexpr std::string_view Magic = "# dunvarra input recording";

// Indexed by the numeric value of TouchPhase when writing and cast back from the index when
// reading, so the order must follow the enum.
constexpr std::array<std::string_view, 5> PhaseNames{"began", "moved", "stationary", "ended", "canceled"};

// Counts on KeyCode running through the letters from 0, then the ten digits, then the keys of the
// table in its order. Index 2 gives "C", and the seventh key after Alpha0 gives "Alpha7". A key
// past the table becomes "?".
std::string KeyName(KeyCode key) {
    const auto index = static_cast<int>(key);
    if (index <= static_cast<int>(KeyCode::Z)) return std::string(1, static_cast<char>('A' + index));
    if (index <= static_cast<int>(KeyCode::Alpha9)) {
        std::string name("Alpha");
        name.push_back(static_cast<char>('0' + index - static_cast<int>(KeyCode::Alpha0)));
        return name;
    }
    constexpr std::array<std::string_view, 8> others{"Escape",    "Space",     "Return",     "UpArrow",
                                                     "DownArrow", "LeftArrow", "RightArrow", "Back"};
    const auto other = static_cast<std::size_t>(index - static_cast<int>(KeyCode::Escape));
    return other < others.size() ? std::string(others[other]) : std::string("?");
}

// Searches through KeyName instead of a second table, so the names read cannot drift from the
// names written.
std::optional<KeyCode> KeyFromName(std::string_view name) {
    for (int i = 0; i < static_cast<int>(KeyCode::Count); ++i)
        if (KeyName(static_cast<KeyCode>(i)) == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

// Shortest text that reads back as the same float, so a replay feeds the very positions recorded.
std::string FloatText(float value) {
    // The shortest form of a float fits well within 32 characters, so the result needs no check.
    // std::to_chars ignores the locale, which keeps the decimal point a '.'.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// The number has to fill the whole word: "12x" fails because parsing stops at the x, and "+5"
// because from_chars takes no plus sign. A number too large for T fails as well. A failed parse
// may still have changed `value` (to 12 for "12x"), so callers must not use it.
template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    if (text.empty()) return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// std::from_chars accepts "inf" and "nan", so the finite check is what keeps them out of positions
// and wheel steps.
bool ParseFloat(std::string_view text, float& value) {
    return ParseNumber(text, value) && std::isfinite(value);
}

bool ParseBool(std::string_view text, bool& value) {
    if (text != "0" && text != "1") return false;
    value = text == "1";
    return true;
}

// An error quotes this much of a word at most: enough to find it, never a screenful.
constexpr std::size_t QuotedPrefix = 24;

/// "'text'" followed by `after`, the text cut to its first QuotedPrefix bytes. (Built by
/// appending: GCC 12 warns falsely on operator+ here.)
std::string Quoted(std::string_view text, std::string_view after) {
    std::string out;
    out.push_back('\'');
    out.append(text.substr(0, QuotedPrefix));
    if (text.size() > QuotedPrefix) out.append("...");
    out.push_back('\'');
    out.append(after);
    return out;
}

// The words are views into `line` and hold only while it stays unchanged. '\r' counts as a blank,
// so Windows line ends do no harm: "key 12 Space 1\r" gives four words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = line.find_first_of(" \t\r", start);
        words.push_back(
            line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        at = end == std::string_view::npos ? line.size() : end;
    }
    return words;
}

/// Reads one line into `recording`; an empty text when it was understood, else what is wrong.
std::string ReadLine(const std::vector<std::string_view>& w, InputRecording& recording,
                     std::int64_t& lastFrame) {
    // `w` must hold at least one word, which Read ensures by skipping blank lines. The conditions
    // below test the word count first, so that the short circuit keeps later indexes inside the
    // list.
    const std::string_view kind = w[0];
    const auto need = [&w](std::size_t count) { return w.size() == count; };
    if (kind == "version") {
        int version = 0;
        if (!need(2) || !ParseNumber(w[1], version)) return "a version needs one number";
        if (version != InputRecording::FormatVersion)
            return "version " + std::to_string(version) + " is not supported";
        return {};
    }
    if (kind == "seed") return need(2) && ParseNumber(w[1], recording.seed) ? "" : "a seed needs one number";
    if (kind == "scene") {
        int scene = 0;
        if (!need(2) || !ParseNumber(w[1], scene) || scene < 0) return "a scene needs a build index";
        recording.scene = scene;
        return {};
    }
    if (kind == "scenario") {
        if (!need(2)) return "a scenario needs one name";
        recording.scenario = std::string(w[1]);
        return {};
    }
    if (kind == "auto") return need(2) && ParseBool(w[1], recording.autoPlay) ? "" : "auto is 0 or 1";
    if (kind == "frames")
        return need(2) && ParseNumber(w[1], recording.frames) && recording.frames >= 0 &&
                       recording.frames <= InputRecording::MaxFrames
                   ? ""
                   : "frames needs a count up to " + std::to_string(InputRecording::MaxFrames);
    // The rest start with the frame they belong to; frames never go back, nor past the run's end.
    std::int64_t frame = 0;
    if (w.size() < 2 || !ParseNumber(w[1], frame) || frame < 0) return "a frame number is missing";
    // A frame may repeat, since it can carry several lines: after frame 10 another 10 is fine and
    // 9 is refused.
    if (frame < lastFrame)
        return "frame " + std::to_string(frame) + " comes after frame " + std::to_string(lastFrame);
    // A count of 0 sets no end of its own, so MaxFrames bounds the frame instead. With "frames
    // 600", frame 600 is still accepted and 601 is refused.
    const std::int64_t end = recording.frames > 0 ? recording.frames : InputRecording::MaxFrames;
    if (frame > end)
        return "frame " + std::to_string(frame) + " is past the run's " + std::to_string(end) + " frames";
    lastFrame = frame;
    if (kind == "screen") {
        InputRecording::ScreenSize size{frame, 0, 0};
        if (!need(4) || !ParseNumber(w[2], size.width) || !ParseNumber(w[3], size.height) ||
            size.width <= 0 || size.height <= 0)
            return "a screen needs a width and a height in pixels";
        recording.screenSizes.push_back(size);
        return {};
    }
    if (kind == "check") {
        InputRecording::Checkpoint checkpoint{frame, 0};
        if (!need(3) || !ParseNumber(w[2], checkpoint.digest)) return "a check needs a digest";
        recording.checkpoints.push_back(checkpoint);
        return {};
    }
    InputFeedEvent event;
    event.frame = frame;
    if (kind == "pointer") {
        event.kind = InputFeedEvent::Kind::Pointer;
        if (!need(5) || !ParseFloat(w[2], event.position.x) || !ParseFloat(w[3], event.position.y) ||
            !ParseBool(w[4], event.held))
            return "a pointer needs x, y and held (0 or 1)";
    } else if (kind == "touch") {
        event.kind = InputFeedEvent::Kind::Touch;
        if (!need(6) || !ParseNumber(w[2], event.fingerId) || !ParseFloat(w[3], event.position.x) ||
            !ParseFloat(w[4], event.position.y))
            return "a touch needs a finger, x, y and a phase";
        std::size_t phase = 0;
        while (phase < PhaseNames.size() && PhaseNames[phase] != w[5])
            ++phase;
        if (phase == PhaseNames.size()) return Quoted(w[5], " is not a touch phase");
        event.phase = static_cast<TouchPhase>(phase);
    } else if (kind == "key") {
        event.kind = InputFeedEvent::Kind::Key;
        const std::optional<KeyCode> key = need(4) ? KeyFromName(w[2]) : std::nullopt;
        if (!key || !ParseBool(w[3], event.held)) return "a key needs a key name and held (0 or 1)";
        event.key = *key;
    } else if (kind == "wheel") {
        event.kind = InputFeedEvent::Kind::Wheel;
        if (!need(3) || !ParseFloat(w[2], event.wheel)) return "a wheel needs its notches";
    } else {
        return Quoted(kind, " is not a recording line");
    }
    recording.events.push_back(event);
    return {};
}

// The order of the words must match the indexes ReadLine uses for the same kind of line.
void WriteEvent(std::ostream& out, const InputFeedEvent& event) {
    const std::int64_t frame = event.frame;
    switch (event.kind) {
        case InputFeedEvent::Kind::Pointer:
            out << "pointer " << frame << ' ' << FloatText(event.position.x) << ' '
                << FloatText(event.position.y) << ' ' << (event.held ? 1 : 0) << '\n';
            break;
        case InputFeedEvent::Kind::Touch:
            out << "touch " << frame << ' ' << event.fingerId << ' ' << FloatText(event.position.x) << ' '
                << FloatText(event.position.y) << ' ' << PhaseNames[static_cast<std::size_t>(event.phase)]
                << '\n';
            break;
        case InputFeedEvent::Kind::Key:
            out << "key " << frame << ' ' << KeyName(event.key) << ' ' << (event.held ? 1 : 0) << '\n';
            break;
        case InputFeedEvent::Kind::Wheel:
            out << "wheel " << frame << ' ' << FloatText(event.wheel) << '\n';
            break;
    }
}

// Whole MiB are rounded down: 1572864 bytes show as "1 MiB", while 1000 show as "1000 bytes".
std::string SizeText(std::size_t bytes) {
    return bytes >= (std::size_t{1} << 20) ? std::to_string(bytes >> 20) + " MiB"
                                           : std::to_string(bytes) + " bytes";
}

// Reads one line of at most InputRecording::MaxLineBytes into `line`; false at the end of the
// input, or with `tooLong` set when the line goes on past the limit. `taken` counts the bytes read.
bool ReadBoundedLine(std::istream& in, std::string& line, bool& tooLong, std::size_t& taken) {
    // Of the two extra bytes, one is for the null that getline appends and one lets a line just
    // over the limit be noticed instead of cut.
    std::array<char, InputRecording::MaxLineBytes + 2> buffer{};
    in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const auto count = static_cast<std::size_t>(in.gcount());
    taken += count;
    // getline fails without reaching the end of the input when the buffer fills before a newline.
    // The stream then stays failed, so reading cannot go on after such a line.
    tooLong = in.fail() && !in.eof() && count + 1 >= buffer.size();
    // An empty line is not the end, as its newline makes the count 1. For "abc\n" the count is 4
    // and 3 bytes are kept; for a final "abc" without a newline both are 3.
    if (count == 0 && !in) return false;
    // The newline was taken but not stored, unless the input ended first.
    const std::size_t stored = in.eof() || in.fail() ? count : count - 1;
    line.assign(buffer.data(), stored);
    // Catches a line one byte over the limit that a newline or the end of the input follows
    // directly, which the test above does not see.
    if (stored > InputRecording::MaxLineBytes) tooLong = true;
    return true;
}
}  // namespace

// Each list must already be in frame order: the merge compares only the next entry of each, and
// ReadLine refuses a frame that goes back. The version precedes the other values because Read
// demands it, and a scenario has to be a single word to read back.
std::string InputRecording::ToText() const {
    std::ostringstream out;
    out << Magic << "\nversion " << FormatVersion << "\nseed " << seed << '\n';
    if (scene) out << "scene " << *scene << '\n';
    if (!scenario.empty()) out << "scenario " << scenario << '\n';
    out << "auto " << (autoPlay ? 1 : 0) << "\nframes " << frames << '\n';
    // Merged by frame; within a frame sizes come first, then the feeds, then the check, which is
    // the order a frame uses them in. Each list is read only while its index is inside it.
    std::size_t e = 0, s = 0, c = 0;
    for (;;) {
        const bool size = s < screenSizes.size(), feed = e < events.size(), check = c < checkpoints.size();
        if (!size && !feed && !check) break;
        // On equal frames the <= lets the size win, and the next branch likewise puts an event
        // before a check: a size, a pointer and a check at frame 5 come out in that order.
        if (size && (!feed || screenSizes[s].frame <= events[e].frame) &&
            (!check || screenSizes[s].frame <= checkpoints[c].frame)) {
            out << "screen " << screenSizes[s].frame << ' ' << screenSizes[s].width << ' '
                << screenSizes[s].height << '\n';
            ++s;
        } else if (feed && (!check || events[e].frame <= checkpoints[c].frame)) {
            WriteEvent(out, events[e++]);
        } else {
            out << "check " << checkpoints[c].frame << ' ' << checkpoints[c].digest << '\n';
            ++c;
        }
    }
    return out.str();
}

std::optional<InputRecording> InputRecording::FromText(const std::string& text, std::string& error) {
    std::istringstream in(text);
    return Read(in, error);
}

std::optional<InputRecording> InputRecording::Read(std::istream& in, std::string& error,
                                                   std::size_t maxBytes) {
    InputRecording recording;
    std::int64_t lastFrame = 0;
    std::string line;
    std::size_t taken = 0;
    bool tooLong = false;
    bool versioned = false;
    int number = 0;
    while (ReadBoundedLine(in, line, tooLong, taken)) {
        ++number;
        const std::string where = "line " + std::to_string(number) + ": ";
        if (tooLong) {
            error = where + "longer than the " + std::to_string(MaxLineBytes) +
                    " bytes a recording line may have";
            return std::nullopt;
        }
        // The count includes newlines and comments. It is tested after each bounded line, so an
        // oversized input is given up at most one line past the limit.
        if (taken > maxBytes) {
            error = "larger than the " + SizeText(maxBytes) + " a recording may have";
            return std::nullopt;
        }
        if (number == 1 && line.rfind(Magic, 0) != 0) {
            error = "not an input recording (the first line is not \"" + std::string(Magic) + "\")";
            return std::nullopt;
        }
        const std::vector<std::string_view> words = Words(line);
        // Skipping comes before the version test, so comments and blank lines may stand ahead of
        // the version line.
        if (words.empty() || words[0].front() == '#') continue;
        // Without its version a file could be of any format, read as if it were this one.
        if (!versioned && words[0] != "version") {
            error =
                where + "the version line (version " + std::to_string(FormatVersion) + ") must come first";
            return std::nullopt;
        }
        versioned = true;
        const std::string problem = ReadLine(words, recording, lastFrame);
        if (!problem.empty()) {
            error = where + problem;
            return std::nullopt;
        }
    }
    // A "frames" line may follow lines that were checked against MaxFrames alone, so the last
    // frame is compared once more: a key at frame 500 followed by "frames 300" is caught here.
    // lastFrame never falls, so it is also the largest.
    std::string problem;
    if (number == 0)
        problem = "not an input recording (it is empty)";
    else if (!versioned)
        problem = "the version line (version " + std::to_string(FormatVersion) + ") is missing";
    else if (recording.frames > 0 && lastFrame > recording.frames)
        problem = "frame " + std::to_string(lastFrame) + " is past the run's " +
                  std::to_string(recording.frames) + " frames";
    if (!problem.empty()) {
        error = problem;
        return std::nullopt;
    }
    return recording;
}

// LeftToSystem skips the flushes, so saving does not wait for the disk, at the price that a crash
// soon after may lose the file.
bool InputRecording::Save(const std::string& path, std::string& error) const {
    if (Files::WriteAllTextAtomic(path, ToText(), WriteDurability::LeftToSystem)) return true;
    error = "cannot write the input recording " + path;
    return false;
}

std::optional<InputRecording> InputRecording::Load(const std::string& path, std::string& error) {
    std::error_code failed;
    const auto size = std::filesystem::file_size(path, failed);
    // Refuses by size before opening the file. An error from file_size is passed over: a missing
    // file is reported by the open below, and an input without a known size is still bounded by
    // the count in Read.
    if (!failed && size > MaxFileBytes) {
        error =
            path + ": larger than the " + std::to_string(MaxFileBytes >> 20) + " MiB a recording may have";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the input recording " + path;
        return std::nullopt;
    }
    std::optional<InputRecording> recording = Read(in, error);
    if (!recording) error = path + ": " + error;
    return recording;
}

}  // namespace Engine
