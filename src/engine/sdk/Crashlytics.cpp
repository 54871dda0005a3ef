/*
 * Copies the log line into the shared call log as its single argument.
 */
#include "engine/sdk/Crashlytics.h"

#include <string>

#include "engine/sdk/RecordedCall.h"

namespace Engine::Sdk {

void Crashlytics::Log(std::string_view text) {
    RecordedCalls::Record(ServiceName, "Log", {std::string(text)});
}

}  // namespace Engine::Sdk
