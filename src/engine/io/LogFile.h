#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/io/Log.h"

namespace Engine {

/// Writes every engine log message that passes the filter to a file, one line each (errors and
/// exceptions with their stack trace below), flushed line by line so a crash loses nothing. The
/// previous run's file is kept under PreviousFileName. The log has already cleaned every text
/// (Log::Cleaned). Main thread; lives as long as the run.
class LogFile {
public:
    static constexpr std::string_view FileName = "dunvarra.log";
    static constexpr std::string_view PreviousFileName = "dunvarra.1.log";

    /// Rotates and opens the file in `directory` and starts listening. When the file cannot be
    /// opened the run goes on without it (a logged warning says why).
    explicit LogFile(const std::filesystem::path& directory);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool IsOpen() const { return _file != nullptr; }
    std::filesystem::path Path() const { return _path; }

private:
    void Write(const std::string& condition, const std::string& stackTrace, LogType type);

    std::filesystem::path _path;
    std::FILE* _file = nullptr;
    ListenerId _listener = 0;
};

}  // namespace Engine
