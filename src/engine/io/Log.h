#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "engine/Event.h"

namespace Engine {

/// Kinds of log message, most severe first; the order matters for the filter.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

/// The engine log. Messages pass the filter, are cleaned (secrets and control bytes), echoed to
/// standard error (unless switched off) and handed to MessageReceived with their condition text,
/// stack trace text and type. Every sink of the log sees only the cleaned text.
class Log {
public:
    static constexpr std::string_view Redacted = "[redacted]";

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

    /// Every later message shows Redacted where `secret` would appear; an empty text is ignored.
    static void AddSecret(std::string secret);

    /// `text` as the log passes it on: every secret replaced by Redacted, and control bytes other
    /// than line breaks and tabs (ESC, CR, DEL, the C1 range) written as escapes such as "\x1b",
    /// so that no output of the log can leak a secret or drive a terminal.
    static std::string Cleaned(std::string_view text);

    /// Back to the start-up state: no listeners, no filter, echo on, no secrets.
    static void Reset();
};

}  // namespace Engine
