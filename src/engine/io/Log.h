#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "engine/Event.h"

namespace Engine {

/// Kinds of log message, most severe first; the order matters for the filter.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

/// The engine log. Messages pass the filter, are echoed to standard error (unless switched off)
/// and are handed to MessageReceived with their condition text, stack trace text and type.
class Log {
public:
    using MessageEvent = Event<const std::string& /*condition*/, const std::string& /*stackTrace*/, LogType>;

    static void Message(std::string_view text, std::source_location where = std::source_location::current());
    static void Warning(std::string_view text, std::source_location where = std::source_location::current());
    static void Error(std::string_view text, std::source_location where = std::source_location::current());
    static void Exception(std::string_view text,
                          std::source_location where = std::source_location::current());
    static void Write(LogType type, std::string_view text, std::source_location where);

    /// Raised for every message that passes the filter.
    static MessageEvent& MessageReceived();

    /// Keeps only messages at least as severe as `type`; exceptions always pass.
    /// LogType::Log (the default) keeps everything.
    static void SetFilterLogType(LogType type);
    static LogType FilterLogType();

    /// Whether messages are also written to standard error (on by default).
    static void SetEchoToStandardError(bool echo);

    /// Back to the start-up state: no listeners, no filter, echo on.
    static void Reset();
};

}  // namespace Engine
