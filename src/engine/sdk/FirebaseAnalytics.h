#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine::Sdk {

/// One named value of an event: text, an integer, or no value at all.
struct Parameter {
    std::string name;
    std::variant<std::monostate, std::string, std::int64_t> value;

    /// "name=value", or just "name" without a value: how the stand-in records it.
    std::string ToText() const;
};

/// Stand-in of the app-analytics service (named events with parameters, user properties): every
/// call is recorded under "Firebase" and nothing is sent.
class FirebaseAnalytics {
public:
    static constexpr std::string_view ServiceName = "Firebase";

    static void LogEvent(std::string_view name);
    /// Records the event name, then each parameter as Parameter::ToText, in order.
    static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);
    static void SetUserProperty(std::string_view name, std::string_view value);
};

}  // namespace Engine::Sdk
