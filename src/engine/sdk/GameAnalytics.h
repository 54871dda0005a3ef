#pragma once

#include <string_view>

namespace Engine::Sdk {

enum class GAProgressionStatus { Start, Complete, Fail };

const char* ToString(GAProgressionStatus status);

/// Stand-in of the game-analytics service (design and progression events, a custom dimension,
/// play timers): every call is recorded under "GameAnalytics" and nothing is sent.
class GameAnalytics {
public:
    static constexpr std::string_view ServiceName = "GameAnalytics";

    /// The build text reported with every event; set before Initialize.
    static void SetBuild(std::string_view build);
    static void Initialize();

    /// An event named by colon-separated parts ("Tutorial:Firstopen:Start").
    static void NewDesignEvent(std::string_view eventName);
    static void NewDesignEvent(std::string_view eventName, float value);
    static void NewProgressionEvent(GAProgressionStatus status, std::string_view progression01);
    static void NewProgressionEvent(GAProgressionStatus status, std::string_view progression01,
                                    std::string_view progression02);
    static void SetCustomDimension01(std::string_view value);

    static void PauseTimer(std::string_view key);
    static void ResumeTimer(std::string_view key);
};

}  // namespace Engine::Sdk
