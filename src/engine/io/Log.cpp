/*
 * Sends each log message through a severity filter, then cleaning, then an optional echo to
 * standard error and finally the listeners. The calls for the single severities all lead to Write,
 * and filter, echo switch, secrets and listeners share one static state that the setters change
 * directly. Cleaning happens while a message is written, so a secret must be added before the
 * first message that contains it.
 */
#include "engine/io/Log.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <fmt/format.h>

namespace Engine {

namespace {
struct LogState {
    Log::MessageEvent messageReceived;
    LogType filter = LogType::Log;
    bool echo = true;
    std::vector<std::string> secrets;
};

// Created on first use, so code running during static initialisation can already log.
LogState& State() {
    static LogState state;
    return state;
}

bool PassesFilter(LogType type, LogType filter) {
    // Exception has the highest number, so the comparison below would drop it first. With the
    // filter at Warning (2), Error, Assert and Warning pass and Log (3) does not.
    if (type == LogType::Exception) return true;
    return static_cast<int>(type) <= static_cast<int>(filter);
}

// The search resumes behind the inserted marker, so a secret that is itself part of the marker's
// text does not match there forever. An empty secret would match everywhere; AddSecret keeps those
// out.
void Redact(std::string& text, const std::vector<std::string>& secrets) {
    for (const std::string& secret : secrets)
        for (auto at = text.find(secret); at != std::string::npos;
             at = text.find(secret, at + Log::Redacted.size()))
            text.replace(at, secret.size(), Log::Redacted);
}

// Line breaks and tabs keep their meaning in every sink; any other control byte could move a
// terminal's cursor, recolour it or rewrite what it shows. The C1 controls arrive as UTF-8.
std::string EscapedControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7f) {
            out += fmt::format("\\x{:02x}", byte);
        } else if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {
            out += fmt::format("\\u{:04x}", next);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The trace is a single entry, the place of the logging call.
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
    // Filtered first, so a dropped message costs no cleaning.
    if (!PassesFilter(type, state.filter)) return;
    const std::string condition = Cleaned(text);
    const std::string stackTrace = Cleaned(StackTraceText(where));
    if (state.echo) {
        std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), condition.c_str());
    }
    // Listeners run inside this call, so one that logs enters Write again before this returns.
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

void Log::AddSecret(std::string secret) {
    std::vector<std::string>& secrets = State().secrets;
    if (secret.empty() || std::find(secrets.begin(), secrets.end(), secret) != secrets.end()) return;
    secrets.push_back(std::move(secret));
}

// Redacted first: an escape could split a secret that holds a control byte.
std::string Log::Cleaned(std::string_view text) {
    std::string redacted(text);
    Redact(redacted, State().secrets);
    return EscapedControls(redacted);
}

void Log::Reset() {
    LogState& state = State();
    state.secrets.clear();
    state.messageReceived.RemoveAllListeners();
    state.filter = LogType::Log;
    state.echo = true;
}

}  // namespace Engine
