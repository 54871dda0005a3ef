/*
 * Appends start-up, event and tracking calls to the shared call log, while one file-wide flag
 * remembers that Init has run until Reset clears it.
 */
#include "engine/sdk/Facebook.h"

#include <string>

#include "engine/FacadeReset.h"
#include "engine/sdk/RecordedCall.h"

namespace Engine::Sdk {

namespace {
bool initialized = false;

const FacadeReset::Registrar facebookReset{"Sdk.Facebook", FacadeReset::ServiceOrder,
                                           [] { Facebook::Reset(); }};
}  // namespace

void Facebook::Init(std::function<void()> onInitComplete) {
    RecordedCalls::Record(ServiceName, "Init");
    initialized = true;
    // The flag is already true here, so the callback sees IsInitialized() return true; an empty
    // callback is skipped.
    if (onInitComplete) onInitComplete();
}

bool Facebook::IsInitialized() {
    return initialized;
}

void Facebook::ActivateApp() {
    RecordedCalls::Record(ServiceName, "ActivateApp");
}

void Facebook::LogAppEvent(std::string_view name) {
    RecordedCalls::Record(ServiceName, "LogAppEvent", {std::string(name)});
}

void Facebook::SetAdvertiserTrackingEnabled(bool enabled) {
    RecordedCalls::Record(ServiceName, "SetAdvertiserTrackingEnabled", {enabled ? "true" : "false"});
}

void Facebook::Reset() {
    // Only the flag goes back; calls already recorded stay in the log.
    initialized = false;
}

}  // namespace Engine::Sdk
