/*
 * Turns analytics calls into text and appends them to the shared call log under one service name.
 * The public methods differ only in the method name and arguments they hand to a small local
 * helper. No state is kept here, so the order of calls such as SetBuild and Initialize is
 * recorded, not enforced.
 */
#include "engine/sdk/GameAnalytics.h"

#include <fmt/format.h>

#include "engine/sdk/RecordedCall.h"

namespace Engine::Sdk {

namespace {
void Record(std::string_view method, std::vector<std::string> arguments = {}) {
    RecordedCalls::Record(GameAnalytics::ServiceName, method, std::move(arguments));
}

// Needed because a string_view does not convert to std::string implicitly, and the log keeps its
// own text.
std::string Text(std::string_view text) {
    return std::string(text);
}
}  // namespace

const char* ToString(GAProgressionStatus status) {
    switch (status) {
        case GAProgressionStatus::Start:
            return "Start";
        case GAProgressionStatus::Complete:
            return "Complete";
        case GAProgressionStatus::Fail:
            return "Fail";
    }
    // Reached only by a value outside the enum, which is then recorded as Start.
    return "Start";
}

void GameAnalytics::SetBuild(std::string_view build) {
    Record("SetBuild", {Text(build)});
}

void GameAnalytics::Initialize() {
    Record("Initialize");
}

void GameAnalytics::NewDesignEvent(std::string_view eventName) {
    Record("NewDesignEvent", {Text(eventName)});
}

void GameAnalytics::NewDesignEvent(std::string_view eventName, float value) {
    // The number becomes text too, so 2.5 is recorded as "2.5" after the name.
    Record("NewDesignEvent", {Text(eventName), fmt::format("{}", value)});
}

void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, std::string_view progression01) {
    Record("NewProgressionEvent", {ToString(status), Text(progression01)});
}

void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, std::string_view progression01,
                                        std::string_view progression02) {
    Record("NewProgressionEvent", {ToString(status), Text(progression01), Text(progression02)});
}

void GameAnalytics::SetCustomDimension01(std::string_view value) {
    Record("SetCustomDimension01", {Text(value)});
}

void GameAnalytics::PauseTimer(std::string_view key) {
    Record("PauseTimer", {Text(key)});
}

void GameAnalytics::ResumeTimer(std::string_view key) {
    Record("ResumeTimer", {Text(key)});
}

}  // namespace Engine::Sdk
