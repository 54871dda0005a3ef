#include "kelvaro/core/SlackLogger.h"

#include <utility>

#include <fmt/format.h>
#include <simdjson.h>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/io/Files.h"
#include "engine/io/JsonWriter.h"
#include "engine/io/Log.h"
#include "engine/io/WebRequest.h"
#include "kelvaro/buildtools/BuildSetting.h"
#include "kelvaro/buildtools/ChatApiSettings.h"

namespace Kelvaro::Core {

namespace {
using BuildTools::BuildSetting;
using BuildTools::ChatApiSettings;

// Long enough for any answer of the chat service; an error page of a proxy is cut here.
constexpr std::size_t maximumLoggedAnswer = 4096;

// Everything one report needs, copied at its start, so it outlives the reporter.
struct Report {
    std::string token;
    std::string endpoint;
    bool loopback = false;
    std::string channel;
    std::string text;
    std::string attachments;
    std::string iconEmoji;
    std::string username;
    std::shared_ptr<Engine::ScreenCaptureSource> screen;
};

// The token is replaced wherever it shows up (an echoing server, an error text quoting it), so
// it can never reach the log or the channel.
std::string Redacted(std::string text, std::string_view token) {
    if (token.empty()) return text;
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at))
        text.replace(at, token.size(), "[redacted]");
    return text;
}

std::string Shortened(std::string text) {
    if (text.size() <= maximumLoggedAnswer) return text;
    const std::size_t size = text.size();
    text.resize(maximumLoggedAnswer);
    return text + fmt::format("... ({} bytes)", size);
}

void WriteEntry(Engine::JsonWriter& json, std::string_view color, std::string_view title,
                std::string_view text) {
    json.BeginObject()
        .Key("color")
        .String(color)
        .Key("title")
        .String(title)
        .Key("text")
        .String(text)
        .EndObject();
}

// The text of the answer's "ts" member, or empty when the answer is not an object holding one.
std::string ThreadStamp(const std::string& answer) {
    simdjson::ondemand::parser parser;
    const simdjson::padded_string padded(answer);
    simdjson::ondemand::document document;
    std::string_view stamp;
    if (parser.iterate(padded).get(document) || document["ts"].get_string().get(stamp)) return {};
    return std::string(stamp);
}

// Redirects are never followed (a form with the token must not be re-posted elsewhere);
// certificate checks are skipped only for a test server on this machine.
Engine::WebRequestOptions Options(const Report& report) {
    Engine::WebRequestOptions options;
    options.redirects = Engine::RedirectPolicy::DoNotFollow;
    options.certificates =
        report.loopback ? Engine::CertificateCheck::SkipForLoopback : Engine::CertificateCheck::Verify;
    return options;
}

// Captures at the end of a frame, writes the file at the end of the next one; true once written.
Engine::Routine CO_SaveScreenShot(std::shared_ptr<Engine::ScreenCaptureSource> screen, std::string path,
                                  std::shared_ptr<bool> saved) {
    co_await Engine::WaitForEndOfFrame();
    const std::string png = screen ? screen->CapturePng() : std::string();
    co_await Engine::WaitForEndOfFrame();
    if (png.empty()) {
        Engine::Log::Message("SlackLogger: no screen to capture; the report goes without a screenshot");
        co_return;
    }
    *saved = Engine::Files::WriteAllTextAtomic(path, png);
}

Engine::Routine CO_Report(Report report) {
    const auto post = Engine::WebRequest::PostForm(report.endpoint + "/api/chat.postMessage",
                                                   {{"token", report.token},
                                                    {"channel", report.channel},
                                                    {"text", report.text},
                                                    {"attachments", report.attachments},
                                                    {"icon_emoji", report.iconEmoji},
                                                    {"username", report.username}},
                                                   Options(report));
    co_await Engine::WaitForRequest(post);
    const std::string answer = Redacted(post->Text(), report.token);
    Engine::Log::Message(answer.empty() ? std::string("ERROR") : Shortened(answer));
    if (!post->Succeeded() || answer.empty()) co_return;
    const std::string threadStamp = ThreadStamp(post->Text());
    if (threadStamp.empty()) {
        Engine::Log::Message(
            "SlackLogger: the answer holds no thread stamp \"ts\"; the screenshot is not sent");
        co_return;
    }

    const std::string path = Engine::Application::PersistentDataPath() + "/screen_shot.png";
    const auto saved = std::make_shared<bool>(false);
    co_await CO_SaveScreenShot(report.screen, path, saved);
    if (!*saved) co_return;
    co_await Engine::WaitForSeconds(2.0);
    // Another report may have replaced or removed the shared file meanwhile.
    std::optional<std::string> png = Engine::Files::ReadAllText(path);
    if (!png) co_return;
    // The picture is in memory now and nothing else reads the file: it goes before the upload
    // starts, so neither a failed upload nor another report's screenshot can keep it around.
    Engine::Files::Delete(path);
    const auto upload = Engine::WebRequest::PostMultipart(
        report.endpoint + "/api/files.upload",
        {{"token", report.token},
         {"thread_ts", threadStamp},
         {"channels", report.channel},
         {"icon_emoji", report.iconEmoji},
         {"username", report.username}},
        {{"file", "screenshot.png", "image/png", std::move(*png)}}, Options(report));
    co_await Engine::WaitForRequest(upload);
}
}  // namespace

SlackLogger::SlackLogger(Engine::Behaviour& routineOwner, std::shared_ptr<Engine::ScreenCaptureSource> screen)
    : _routineOwner(routineOwner), _screen(std::move(screen)) {}

void SlackLogger::SetupAdditionalData(std::string_view inTitle, std::string_view inContents) {
    additionalDataList.push_back({"5040ff", std::string(inTitle), std::string(inContents)});
}

bool SlackLogger::DecideEnabled() {
    if (BuildSetting::SLACK().empty()) return false;
    if (ChatApiSettings::Token().empty()) {
        Engine::Log::Warning(
            fmt::format("SlackLogger: no chat bot token (set {} or the file {} in the state folder); "
                        "error reports are off",
                        ChatApiSettings::TokenVariable, ChatApiSettings::FileName));
        return false;
    }
    if (ChatApiSettings::Endpoint().empty()) {
        Engine::Log::Warning("SlackLogger: no usable chat endpoint; error reports are off");
        return false;
    }
    return true;
}

void SlackLogger::SendToRemote(const std::string& inCondition, const std::string& inStackTrace) {
    if (!_enabled) _enabled = DecideEnabled();
    if (!*_enabled) return;
    const std::int32_t hash = HashOf(inStackTrace);
    for (const std::int32_t reported : reportHashValue)
        if (reported == hash) return;
    reportHashValue.push_back(hash);
    Engine::Behaviour* owner = _routineOwner.Get();
    if (owner == nullptr || !owner->GetGameObject().ActiveInHierarchy()) {
        Engine::Log::Warning(
            "SlackLogger: the object that runs the reports is gone or inactive; report dropped");
        return;
    }
    owner->StartCoroutine(UploadScreenShot(inCondition, inStackTrace));
}

Engine::Routine SlackLogger::UploadScreenShot(std::string inCondition, std::string inStackTrace) const {
    Report report;
    report.token = ChatApiSettings::Token();
    report.endpoint = ChatApiSettings::Endpoint();
    report.loopback = ChatApiSettings::IsLoopbackEndpoint();
    report.channel = BuildSetting::SLACK();
    report.iconEmoji = ":" + BuildSetting::CODE() + ":";
    report.username = std::string(Engine::Application::ProductName());
    report.text =
        fmt::format("Exception Occured : {} v{} {}", os, Engine::Application::Version(), report.username);
    Engine::JsonWriter attachments;
    attachments.BeginArray();
    WriteEntry(attachments, "ff5040", "Exception type", Redacted(std::move(inCondition), report.token));
    WriteEntry(attachments, "50ff40", "Callstack", Redacted(std::move(inStackTrace), report.token));
    for (const AttachmentEntry& entry : additionalDataList)
        WriteEntry(attachments, entry.color, entry.title, entry.text);
    attachments.EndArray();
    report.attachments = attachments.Text();
    report.screen = _screen;
    return CO_Report(std::move(report));
}

// FNV-1a: stable across runs and builds, unlike std::hash.
std::int32_t SlackLogger::HashOf(std::string_view stackTrace) {
    std::uint32_t hash = 2166136261u;
    for (const char c : stackTrace) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<std::int32_t>(hash);
}

}  // namespace Kelvaro::Core
