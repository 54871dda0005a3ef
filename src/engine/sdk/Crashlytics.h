#pragma once

#include <string_view>

namespace Engine::Sdk {

/// Stand-in of the crash-reporting service's breadcrumb log: every line is recorded under
/// "Crashlytics" and nothing is sent.
class Crashlytics {
public:
    static constexpr std::string_view ServiceName = "Crashlytics";

    /// Adds a line to the next crash report.
    static void Log(std::string_view text);
};

}  // namespace Engine::Sdk
