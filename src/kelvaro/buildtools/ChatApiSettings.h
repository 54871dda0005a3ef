#pragma once

#include <string>
#include <string_view>

namespace Kelvaro::BuildTools {

/// Where the chat service's web API is and the bot token that may post to it, read once on first
/// use. Each comes from its environment variable when set, else from the untracked file
/// FileName in the state folder ({"token": "...", "endpoint": "..."}), else the endpoint defaults
/// to the public service and the token stays empty. The token is a secret: it is never in the
/// repository, the code or the build asset; reading it hands it to the log (Engine::Log::AddSecret),
/// which redacts it from every line.
class ChatApiSettings {
public:
    static constexpr const char* TokenVariable = "DUNVARRA_CHAT_TOKEN";
    static constexpr const char* EndpointVariable = "DUNVARRA_CHAT_ENDPOINT";
    static constexpr std::string_view FileName = "chat.local.json";
    static constexpr std::string_view DefaultEndpoint = "https://slack.com";

    /// The bot token; empty when none is configured.
    static const std::string& Token();
    /// The API's base address without a trailing '/'. Only https is accepted, and plain http
    /// only for a loopback host (a test server); a refused address is warned about and reads empty.
    static const std::string& Endpoint();
    /// The endpoint is on this machine, the only place where certificate checks may be skipped.
    static bool IsLoopbackEndpoint();

    /// Forgets what was read; the next use reads the environment and the file again.
    static void Reset();
};

}  // namespace Kelvaro::BuildTools
