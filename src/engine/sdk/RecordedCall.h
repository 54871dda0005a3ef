#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Sdk {

/// One call that reached an outside-service stand-in, with its arguments as text.
struct RecordedCall {
    std::string service;
    std::string method;
    std::vector<std::string> arguments;

    bool operator==(const RecordedCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const RecordedCall& call);

/// The stand-ins of the outside services (analytics, app events) do nothing but accept their calls
/// and append them here, in one log across services so that the order between services shows.
/// Queries (such as whether a service has started) are not recorded. Main thread only.
class RecordedCalls {
public:
    static const std::vector<RecordedCall>& All();
    /// Appends a call; only the stand-ins call this.
    static void Record(std::string_view service, std::string_view method,
                       std::vector<std::string> arguments = {});
    static void Clear();
};

}  // namespace Engine::Sdk
