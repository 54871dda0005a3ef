#pragma once

#include <functional>
#include <string_view>

namespace Engine::Sdk {

/// Stand-in of the social-platform SDK (start-up, app events, advertiser tracking): every call is
/// recorded under "Facebook" and nothing is sent. It starts only when Init is called.
class Facebook {
public:
    static constexpr std::string_view ServiceName = "Facebook";

    /// Starts the SDK; the stand-in is ready at once and calls `onInitComplete` before returning.
    static void Init(std::function<void()> onInitComplete = {});
    /// Whether Init has completed; not recorded.
    static bool IsInitialized();
    static void ActivateApp();
    static void LogAppEvent(std::string_view name);
    static void SetAdvertiserTrackingEnabled(bool enabled);

    /// Back to the start-up state: not initialised.
    static void Reset();
};

}  // namespace Engine::Sdk
