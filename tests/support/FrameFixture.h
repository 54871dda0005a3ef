#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/null/FixedStepClock.h"
#include "engine/FrameLoop.h"
#include "engine/Log.h"

namespace TestSupport {

/// A frame loop on the fixed-step clock (1/60 s unless changed).
class FrameFixture : public testing::Test {
protected:
    void RunFrames(int count) { _loop.RunFrames(count); }
    void RunFrame() { _loop.RunFrame(); }

    NullBackend::FixedStepClock _clock;
    Engine::FrameLoop _loop{_clock};
};

/// Records every log message while alive.
class LogRecorder {
public:
    struct Entry {
        std::string text;
        Engine::LogType type;
    };
    LogRecorder() {
        _id = Engine::Log::MessageReceived().AddListener(
            [this](const std::string& text, const std::string&, Engine::LogType type) {
                entries.push_back({text, type});
            });
    }
    ~LogRecorder() { Engine::Log::MessageReceived().RemoveListener(_id); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    bool Contains(const std::string& text) const {
        for (const Entry& entry : entries) {
            if (entry.text.find(text) != std::string::npos) return true;
        }
        return false;
    }

    std::vector<Entry> entries;

private:
    Engine::ListenerId _id = 0;
};

}  // namespace TestSupport
