/*
 * Keeps the one process-wide list of service calls, in arrival order, until Clear or a facade
 * reset empties it.
 */
#include "engine/sdk/RecordedCall.h"

#include "engine/FacadeReset.h"

namespace Engine::Sdk {

namespace {
// Built on first use, so the list exists even when it is needed during static initialisation.
std::vector<RecordedCall>& Calls() {
    static std::vector<RecordedCall> calls;
    return calls;
}

const FacadeReset::Registrar recordedCallsReset{"Sdk.RecordedCalls", FacadeReset::ServiceOrder,
                                                [] { RecordedCalls::Clear(); }};
}  // namespace

std::ostream& operator<<(std::ostream& out, const RecordedCall& call) {
    out << call.service << '.' << call.method << '(';
    // Arguments are quoted but not escaped, as in Firebase.LogEvent("start", "level=3").
    for (std::size_t i = 0; i < call.arguments.size(); ++i)
        out << (i == 0 ? "" : ", ") << '"' << call.arguments[i] << '"';
    return out << ')';
}

const std::vector<RecordedCall>& RecordedCalls::All() {
    // A live view: a later Record or Clear changes it and can invalidate references to its
    // elements.
    return Calls();
}

void RecordedCalls::Record(std::string_view service, std::string_view method,
                           std::vector<std::string> arguments) {
    Calls().push_back({std::string(service), std::string(method), std::move(arguments)});
}

void RecordedCalls::Clear() {
    Calls().clear();
}

}  // namespace Engine::Sdk
