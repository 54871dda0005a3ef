#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace TestSupport {

/// Records every log message while it lives and keeps them off standard error.
/// The facade reset between tests restores the echo.
class LogCapture {
public:
    struct Entry {
        Engine::LogType type;
        std::string text;
    };

    LogCapture() {
        Engine::Log::SetEchoToStandardError(false);
        _listener = Engine::Log::MessageReceived().AddListener(
            [this](const std::string& text, const std::string&, Engine::LogType type) {
                _entries.push_back({type, text});
            });
    }
    ~LogCapture() { Engine::Log::MessageReceived().RemoveListener(_listener); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return _entries; }

    /// Error messages that contain `part` (all errors when `part` is empty).
    int CountErrors(std::string_view part = {}) const {
        int count = 0;
        for (const Entry& entry : _entries)
            if (entry.type == Engine::LogType::Error && entry.text.find(part) != std::string::npos) ++count;
        return count;
    }

private:
    Engine::ListenerId _listener = 0;
    std::vector<Entry> _entries;
};

}  // namespace TestSupport
