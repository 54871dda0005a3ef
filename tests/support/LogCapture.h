#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Log.h"

namespace TestSupport {

/// Records every log message while it lives and keeps them off standard error.
/// The facade reset between tests restores the echo.
class LogCapture {
public:
    struct Entry {
        std::string text;
        Engine::LogType type;
    };

    LogCapture() {
        Engine::Log::SetEchoToStandardError(false);
        _listener = Engine::Log::MessageReceived().AddListener(
            [this](const std::string& text, const std::string&, Engine::LogType type) {
                entries.push_back({text, type});
            });
    }
    ~LogCapture() {
        Engine::Log::MessageReceived().RemoveListener(_listener);
        Engine::Log::SetEchoToStandardError(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return entries; }

    /// The texts of the error messages, in order.
    std::vector<std::string> Errors() const { return Texts(true); }
    /// The texts of every other message, in order.
    std::vector<std::string> Others() const { return Texts(false); }
    void Clear() { entries.clear(); }

    /// Whether any message contains `part`.
    bool Contains(std::string_view part) const {
        for (const Entry& entry : entries)
            if (entry.text.find(part) != std::string::npos) return true;
        return false;
    }

    /// Error messages that contain `part` (all errors when `part` is empty).
    int CountErrors(std::string_view part = {}) const {
        int count = 0;
        for (const Entry& entry : entries)
            if (entry.type == Engine::LogType::Error && entry.text.find(part) != std::string::npos) ++count;
        return count;
    }

    std::vector<Entry> entries;

private:
    std::vector<std::string> Texts(bool errors) const {
        std::vector<std::string> texts;
        for (const Entry& entry : entries)
            if ((entry.type == Engine::LogType::Error) == errors) texts.push_back(entry.text);
        return texts;
    }

    Engine::ListenerId _listener = 0;
};

}  // namespace TestSupport
