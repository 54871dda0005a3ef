#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ScreenCaptureSource.h"

namespace Kelvaro::Core {

/// Posts each distinct error of a development build to the chat channel BuildSetting::SLACK:
/// a message with the error, its call stack and the device's details, then a screenshot in the
/// message's thread. The web API's address and bot token come from ChatApiSettings; the token
/// never appears in a log line or a report. Nothing is retried, and the reporter only ever logs
/// plain messages and warnings, so its own failures are never reported again.
class SlackLogger {
public:
    /// One extra attachment entry of every report.
    struct AttachmentEntry {
        std::string color;
        std::string title;
        std::string text;
    };

    /// Reports run as timed routines of `routineOwner` (the application object) and take their
    /// screenshots from `screen` (none: reports go without a screenshot).
    SlackLogger(Engine::Behaviour& routineOwner, std::shared_ptr<Engine::ScreenCaptureSource> screen);

    /// Appends {"color": "5040ff", "title": inTitle, "text": inContents} to every later report.
    void SetupAdditionalData(std::string_view inTitle, std::string_view inContents);

    /// Starts a report of an error or exception log message, at most one per distinct stack
    /// trace in this run; returns at once. Whether reports are on is decided at the first call.
    void SendToRemote(const std::string& inCondition, const std::string& inStackTrace);

    /// The report routine: the message post, then the screenshot upload into its thread.
    Engine::Routine UploadScreenShot(std::string inCondition, std::string inStackTrace) const;

    /// The stack-trace hash of a report; any stable 32-bit hash serves.
    static std::int32_t HashOf(std::string_view stackTrace);

    const std::vector<std::int32_t>& ReportHashValues() const { return reportHashValue; }
    const std::vector<AttachmentEntry>& AdditionalData() const { return additionalDataList; }
    /// Unset until the first report; fixed afterwards.
    std::optional<bool> Enabled() const { return _enabled; }

private:
    static bool DecideEnabled();

    std::vector<std::int32_t> reportHashValue;
    std::vector<AttachmentEntry> additionalDataList;
    std::string os = "aos";
    std::optional<bool> _enabled;
    Engine::Ref<Engine::Behaviour> _routineOwner;
    std::shared_ptr<Engine::ScreenCaptureSource> _screen;
};

}  // namespace Kelvaro::Core
