#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/io/Log.h"

namespace Engine {

/// Writes every engine log message that passes the filter to a file, one line each (errors and
/// exceptions with their stack trace below), flushed line by line so a crash loses nothing. The
/// previous run's file is kept under PreviousFileName. Main thread; lives as long as the run.
class LogFile {
public:
    static constexpr std::string_view FileName = "dunvarra.log";
    static constexpr std::string_view PreviousFileName = "dunvarra.1.log";
    static constexpr std::string_view Redacted = "[redacted]";

    /// Rotates and opens the file in `directory` and starts listening. When the file cannot be
    /// opened the run goes on without it (a logged warning says why).
    explicit LogFile(const std::filesystem::path& directory);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool IsOpen() const { return _file != nullptr; }
    std::filesystem::path Path() const { return _path; }

    /// Every later line shows Redacted where `secret` would appear; an empty text is ignored.
    void Redact(std::string secret);

private:
    void Write(const std::string& condition, const std::string& stackTrace, LogType type);
    std::string Clean(std::string text) const;

    std::filesystem::path _path;
    std::FILE* _file = nullptr;
    ListenerId _listener = 0;
    std::vector<std::string> _secrets;
};

}  // namespace Engine
