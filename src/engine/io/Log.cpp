#include "engine/io/Log.h"

#include <cstdio>

#include <fmt/format.h>

namespace Engine {

namespace {
struct LogState {
    Log::MessageEvent messageReceived;
    LogType filter = LogType::Log;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

bool PassesFilter(LogType type, LogType filter) {
    if (type == LogType::Exception) return true;
    return static_cast<int>(type) <= static_cast<int>(filter);
}

std::string StackTraceText(const std::source_location& where) {
    return fmt::format("{} (at {}:{})\n", where.function_name(), where.file_name(), where.line());
}
}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

void Log::Message(std::string_view text, std::source_location where) {
    Write(LogType::Log, text, where);
}
void Log::Warning(std::string_view text, std::source_location where) {
    Write(LogType::Warning, text, where);
}
void Log::Error(std::string_view text, std::source_location where) {
    Write(LogType::Error, text, where);
}
void Log::Exception(std::string_view text, std::source_location where) {
    Write(LogType::Exception, text, where);
}

void Log::Write(LogType type, std::string_view text, std::source_location where) {
    LogState& state = State();
    if (!PassesFilter(type, state.filter)) return;
    const std::string condition(text);
    const std::string stackTrace = StackTraceText(where);
    if (state.echo) {
        std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), condition.c_str());
    }
    state.messageReceived.Invoke(condition, stackTrace, type);
}

Log::MessageEvent& Log::MessageReceived() {
    return State().messageReceived;
}
void Log::SetFilterLogType(LogType type) {
    State().filter = type;
}
LogType Log::FilterLogType() {
    return State().filter;
}
void Log::SetEchoToStandardError(bool echo) {
    State().echo = echo;
}

void Log::Reset() {
    LogState& state = State();
    state.messageReceived.RemoveAllListeners();
    state.filter = LogType::Log;
    state.echo = true;
}

}  // namespace Engine
