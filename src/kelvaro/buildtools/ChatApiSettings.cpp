#include "kelvaro/buildtools/ChatApiSettings.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

#include <fmt/format.h>
#include <simdjson.h>

#include "engine/Application.h"
#include "engine/FacadeReset.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/WebRequest.h"

namespace Kelvaro::BuildTools {

namespace {
struct Settings {
    std::string token;
    std::string endpoint;
    bool loopback = false;
    bool endpointChecked = false;  // the check parses the address with the network library
};

std::optional<Settings>& Stored() {
    static std::optional<Settings> settings;
    return settings;
}

const Engine::FacadeReset::Registrar chatApiSettingsReset{"ChatApiSettings", Engine::FacadeReset::GameOrder,
                                                          [] { ChatApiSettings::Reset(); }};

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

// A file that others may read would leak the token on a shared machine.
void WarnIfReadableByOthers(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::perms permissions = std::filesystem::status(path, error).permissions();
    using std::filesystem::perms;
    if (!error && (permissions & (perms::group_read | perms::others_read)) != perms::none)
        Engine::Log::Warning(
            fmt::format("ChatApiSettings: '{}' can be read by other users; chmod 600 it", path.string()));
}

// Takes the "token" and "endpoint" members of an object of texts; false when the text is not one.
bool ReadTexts(std::string_view text, Settings& settings) {
    simdjson::ondemand::parser parser;
    const simdjson::padded_string padded(text);
    simdjson::ondemand::document document;
    simdjson::ondemand::object root;
    if (parser.iterate(padded).get(document) || document.get_object().get(root)) return false;
    for (auto memberResult : root) {
        simdjson::ondemand::field member;
        std::string_view key;
        std::string_view value;
        if (std::move(memberResult).get(member) || member.unescaped_key().get(key) ||
            member.value().get_string().get(value))
            return false;
        if (key == "token") settings.token = std::string(value);
        if (key == "endpoint") settings.endpoint = std::string(value);
    }
    const char* trailing = nullptr;
    return document.current_location().get(trailing) == simdjson::OUT_OF_BOUNDS;
}

Settings ReadFile() {
    const std::filesystem::path path =
        std::filesystem::path(Engine::Application::StateDirectory()) / ChatApiSettings::FileName;
    const std::optional<std::string> text = Engine::Files::ReadAllText(path);
    if (!text) return {};
    WarnIfReadableByOthers(path);
    Settings settings;
    if (ReadTexts(*text, settings)) return settings;
    // The text itself is never logged: it holds the token.
    Engine::Log::Warning(
        fmt::format("ChatApiSettings: '{}' is not a JSON object of texts; ignored", path.string()));
    return {};
}

// Only https leaves this machine; the address is not logged, as it could carry credentials.
std::string Accepted(std::string endpoint, bool& loopback) {
    while (!endpoint.empty() && endpoint.back() == '/')
        endpoint.pop_back();
    loopback = Engine::IsLoopbackUrl(endpoint);
    if (Engine::IsSafeChannelUrl(endpoint)) return endpoint;
    Engine::Log::Warning(
        "ChatApiSettings: the chat endpoint was refused: it must be an https address (plain http only for a "
        "loopback host)");
    loopback = false;
    return {};
}

Settings Load() {
    Settings file = ReadFile();
    Settings settings;
    settings.token = Environment(ChatApiSettings::TokenVariable).value_or(file.token);
    std::string endpoint = Environment(ChatApiSettings::EndpointVariable).value_or(file.endpoint);
    settings.endpoint =
        endpoint.empty() ? std::string(ChatApiSettings::DefaultEndpoint) : std::move(endpoint);
    return settings;
}

const Settings& Current() {
    std::optional<Settings>& settings = Stored();
    if (!settings) {
        // Empty settings stand while loading, so a log listener reading them meanwhile sees no token.
        settings.emplace();
        *settings = Load();
        // From here on no log line, whatever sink it reaches, can carry the token.
        Engine::Log::AddSecret(settings->token);
    }
    return *settings;
}

// The token is wanted at start (the log file keeps it out); the endpoint only when a report is
// sent, so it is checked then, and the network library is not loaded for a run that sends none.
const Settings& CheckedEndpoint() {
    Current();
    Settings& settings = *Stored();
    if (!settings.endpointChecked) {
        // A log listener reading the endpoint while it is checked sees none, not the unchecked one.
        settings.endpointChecked = true;
        std::string unchecked = std::exchange(settings.endpoint, std::string());
        bool loopback = false;
        std::string accepted = Accepted(std::move(unchecked), loopback);
        settings.endpoint = std::move(accepted);
        settings.loopback = loopback;
    }
    return settings;
}
}  // namespace

const std::string& ChatApiSettings::Token() {
    return Current().token;
}

const std::string& ChatApiSettings::Endpoint() {
    return CheckedEndpoint().endpoint;
}

bool ChatApiSettings::IsLoopbackEndpoint() {
    return CheckedEndpoint().loopback;
}

void ChatApiSettings::Reset() {
    Stored().reset();
}

}  // namespace Kelvaro::BuildTools
