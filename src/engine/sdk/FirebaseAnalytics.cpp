/*
 * Flattens analytics events and user properties into plain text arguments and appends them to the
 * shared call log.
 */
#include "engine/sdk/FirebaseAnalytics.h"

#include "engine/sdk/RecordedCall.h"

namespace Engine::Sdk {

std::string Parameter::ToText() const {
    if (const auto* text = std::get_if<std::string>(&value)) return name + "=" + *text;
    if (const auto* number = std::get_if<std::int64_t>(&value)) return name + "=" + std::to_string(*number);
    // Reached when no value is held: the name "level" gives "level", while with the integer 3 it
    // gives "level=3".
    return name;
}

void FirebaseAnalytics::LogEvent(std::string_view name) {
    RecordedCalls::Record(ServiceName, "LogEvent", {std::string(name)});
}

void FirebaseAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    // The event name stays argument 0; an empty parameter list records the same call as the
    // overload without parameters.
    std::vector<std::string> arguments{std::string(name)};
    for (const Parameter& parameter : parameters)
        arguments.push_back(parameter.ToText());
    RecordedCalls::Record(ServiceName, "LogEvent", std::move(arguments));
}

void FirebaseAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    RecordedCalls::Record(ServiceName, "SetUserProperty", {std::string(name), std::string(value)});
}

}  // namespace Engine::Sdk
