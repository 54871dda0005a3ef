#include "engine/io/LogFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

#include "engine/Time.h"

namespace Engine {

namespace {
void Rotate(const std::filesystem::path& current, const std::filesystem::path& previous) {
    std::error_code error;
    if (!std::filesystem::exists(current, error)) return;
    std::filesystem::rename(current, previous, error);  // replaces the older one
    if (error)
        Log::Warning(fmt::format("LogFile: cannot keep '{}' as '{}': {}", current.string(), previous.string(),
                                 error.message()));
}

// Continuation lines are indented so that every message starts at the left margin.
std::string Indented(std::string_view text, std::string_view indent) {
    std::string out;
    for (const char c : text) {
        out += c;
        if (c == '\n') out += indent;
    }
    return out;
}
}  // namespace

LogFile::LogFile(const std::filesystem::path& directory) : _path(directory / FileName) {
    Rotate(_path, directory / PreviousFileName);
    _file = std::fopen(_path.c_str(), "w");
    if (_file == nullptr) {
        Log::Warning(fmt::format("LogFile: cannot write '{}': {}", _path.string(), std::strerror(errno)));
        return;
    }
    _listener =
        Log::MessageReceived().AddListener([this](const std::string& condition, const std::string& stackTrace,
                                                  LogType type) { Write(condition, stackTrace, type); });
}

LogFile::~LogFile() {
    Log::MessageReceived().RemoveListener(_listener);
    if (_file != nullptr) std::fclose(_file);
}

void LogFile::Write(const std::string& condition, const std::string& stackTrace, LogType type) {
    if (_file == nullptr) return;
    std::string line =
        fmt::format("{:>6} [{}] {}\n", Time::FrameCount(), LogTypeName(type), Indented(condition, "       "));
    if (type == LogType::Error || type == LogType::Exception) {
        std::string_view trace = stackTrace;
        while (!trace.empty() && trace.back() == '\n')
            trace.remove_suffix(1);
        if (!trace.empty()) line += "         at " + Indented(trace, "         at ") + "\n";
    }
    // A line at a time, flushed, so a crash right after a message still leaves it in the file; a
    // failing disk stops the file rather than the game.
    if (std::fwrite(line.data(), 1, line.size(), _file) != line.size() || std::fflush(_file) != 0) {
        std::fclose(_file);
        _file = nullptr;
    }
}

}  // namespace Engine
