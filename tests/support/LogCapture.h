#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"

namespace TestSupport {

/// Records every log message while it lives, and keeps the test output quiet.
class LogCapture {
public:
    LogCapture() {
        Engine::Log::SetEchoToStandardError(false);
        _listener = Engine::Log::MessageReceived().AddListener(
            [this](const std::string& condition, const std::string&, Engine::LogType type) {
                (type == Engine::LogType::Error ? _errors : _others).push_back(condition);
            });
    }
    ~LogCapture() {
        Engine::Log::MessageReceived().RemoveListener(_listener);
        Engine::Log::SetEchoToStandardError(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Errors() const { return _errors; }
    /// Messages of every other type.
    const std::vector<std::string>& Others() const { return _others; }
    void Clear() {
        _errors.clear();
        _others.clear();
    }

private:
    Engine::ListenerId _listener = 0;
    std::vector<std::string> _errors;
    std::vector<std::string> _others;
};

}  // namespace TestSupport
