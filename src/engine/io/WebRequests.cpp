/*
 * Runs HTTP exchanges on libcurl's multi interface, driven by Poll. Start checks the address, sets
 * up a Transfer and adds it to the shared list; Poll moves the listed transfers forward and, for
 * each finished one, takes it out and completes its request. Abort and Reset use the same removal
 * step. Between calls, a Transfer is in the list just while its handle is in the multi handle, and
 * its request is not yet done. Calls to libcurl go through a table of pointers, so CurlAvailable
 * has to succeed before Curl() is used.
 */
#include "engine/io/WebRequests.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "engine/FacadeReset.h"
#include "engine/SharedLibrary.h"
#include "engine/io/Log.h"

namespace Engine {

namespace {

// The libcurl functions this file calls. libcurl and the libraries it pulls in are a third of what
// the program would load at start, and most runs send no request: it is opened on first use.
#define DUNVARRA_CURL_FUNCTIONS(X) \
    X(easy_cleanup)                \
    X(easy_getinfo)                \
    X(easy_init)                   \
    X(easy_setopt)                 \
    X(easy_strerror)               \
    X(free)                        \
    X(global_init)                 \
    X(mime_addpart)                \
    X(mime_data)                   \
    X(mime_filename)               \
    X(mime_free)                   \
    X(mime_init)                   \
    X(mime_name)                   \
    X(mime_type)                   \
    X(multi_add_handle)            \
    X(multi_cleanup)               \
    X(multi_info_read)             \
    X(multi_init)                  \
    X(multi_perform)               \
    X(multi_remove_handle)         \
    X(multi_strerror)              \
    X(slist_append)                \
    X(slist_free_all)              \
    X(url)                         \
    X(url_cleanup)                 \
    X(url_get)                     \
    X(url_set)

// One pointer per listed function, null until bound. decltype takes each type from curl's own
// header without linking to the function, so a new call needs just a new entry in the list above.
struct CurlApi {
#define DUNVARRA_CURL_POINTER(name) decltype(&::curl_##name) name = nullptr;
    DUNVARRA_CURL_FUNCTIONS(DUNVARRA_CURL_POINTER)
#undef DUNVARRA_CURL_POINTER
};

// Only valid once CurlAvailable() has said yes.
CurlApi& Curl() {
    static CurlApi api;
    return api;
}

// Opens libcurl on the first call and logs once when it cannot; later calls only answer.
bool CurlAvailable() {
    static const bool available = [] {
        SharedLibrary library;
        if (library.Open({"libcurl.so.4"})) {
#define DUNVARRA_CURL_BIND(name) library.Bind(Curl().name, "curl_" #name);
            // Each entry becomes one Bind: easy_init fills the field easy_init from the symbol
            // "curl_easy_init".
            DUNVARRA_CURL_FUNCTIONS(DUNVARRA_CURL_BIND)
#undef DUNVARRA_CURL_BIND
        }
        if (!library.Complete()) Log::Error("Web requests: " + library.Error());
        return library.Complete();
    }();
    return available;
}

// Curl's parts of one request; owned by the service while the request is in flight.
struct Transfer {
    // This reference keeps the request alive when the caller has dropped its own pointer.
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    // The decoded answer so far; Receive keeps it at or below maximumBytes.
    std::string body;
    std::size_t maximumBytes = 0;
    // Set by Receive when it stops a transfer. Curl itself reports just a write error then, which
    // would not tell the reader why.
    bool oversized = false;
    // Curl writes its message here during the transfer, so the buffer has to live as long as the
    // easy handle.
    char errorText[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    // Curl holds raw pointers to this object and to errorText, and the destructor frees the
    // handles. A copy would free them a second time.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle reads the form and the header list until it is cleaned up.
        if (easy != nullptr) Curl().easy_cleanup(easy);
        // Both calls accept null, which is what a GET leaves in these two fields.
        Curl().mime_free(mime);
        Curl().slist_free_all(headers);
    }
};

// The state shared by the functions below. `multi` is null until the first request is set up and
// again after Reset.
struct ServiceState {
    CURLM* multi = nullptr;
    // Held by pointer so that a Transfer keeps its address when the vector grows or loses an
    // element; curl has that address.
    std::vector<std::unique_ptr<Transfer>> transfers;  // in start order
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

const FacadeReset::Registrar webReset{"WebRequests", FacadeReset::ServiceOrder, [] { WebRequests::Reset(); }};

CURLM* Multi() {
    // Global set-up runs once per process, while the multi handle can be made again after a Reset.
    // If the set-up failed, the result stays null and Start refuses the request.
    static const bool initialized = Curl().global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    ServiceState& state = State();
    if (initialized && state.multi == nullptr) state.multi = Curl().multi_init();
    return state.multi;
}

// Test `valid` before using the rest: host and path may be filled for a scheme that is then turned
// down.
struct UrlParts {
    bool valid = false;
    bool secure = false;  // https
    std::string host;     // IPv6 literals keep their brackets
    std::string path;
};

// Splits an address with curl's own parser, so the host that is checked is read by the same rules
// as the host that is contacted. User name, port and query are not returned, which also keeps them
// out of the request's description.
UrlParts ParseUrl(const std::string& url) {
    UrlParts parts;
    // Checking an address is the first use of the network library for some callers.
    if (!CurlAvailable()) return parts;
    CURLU* handle = Curl().url();
    if (handle == nullptr) return parts;
    char* scheme = nullptr;
    char* host = nullptr;
    char* path = nullptr;
    // Without CURLU_NON_SUPPORT_SCHEME, only schemes this curl speaks parse at all.
    if (Curl().url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        Curl().url_get(handle, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        Curl().url_get(handle, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        Curl().url_get(handle, CURLUPART_PATH, &path, 0) == CURLUE_OK) {
        const std::string schemeText = scheme;
        // Curl may speak more schemes, such as ftp, so parsing alone does not prove that this is a
        // web address.
        parts.valid = schemeText == "http" || schemeText == "https";
        parts.secure = schemeText == "https";
        parts.host = host;
        parts.path = path;
    }
    // Curl allocated these texts and its own free has to release them, after the copies above.
    // Parts that were not fetched are still null, which it accepts.
    Curl().free(scheme);
    Curl().free(host);
    Curl().free(path);
    Curl().url_cleanup(handle);
    return parts;
}

// Expects the host as ParseUrl gives it. A name other than localhost is not looked up, so one that
// merely resolves to this machine does not count.
bool IsLoopbackHost(const std::string& host) {
    if (host == "localhost") return true;  // curl answers it with the loopback addresses itself
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        in6_addr address{};
        // The brackets are cut off first because inet_pton does not take them: "[::1]" is tested
        // as "::1".
        return inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &address) == 1 &&
               IN6_IS_ADDR_LOOPBACK(&address);
    }
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

const char* MethodName(WebMethod method) {
    return method == WebMethod::Get ? "GET" : "POST";
}

// Curl calls this for each piece of the body while Poll runs. Returning anything but the byte
// count ends the transfer with an error.
size_t Receive(char* data, size_t size, size_t count, void* user) {
    Transfer& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Checked before appending, so the body never passes the cap. With a cap of 1000 and 900 bytes
    // held, 100 more fit exactly, while 101 stop the transfer.
    if (transfer.body.size() + bytes > transfer.maximumBytes) {
        transfer.oversized = true;
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// Rounds to whole milliseconds with a floor of one: 15.0 gives 15000, while 0.0004 rounds to 0 and
// is raised to 1.
long Milliseconds(double seconds) {
    // Zero would mean "no limit" to curl; every request has one.
    return std::max(1L, std::lround(seconds * 1000.0));
}

// Gives a post its headers and body. The Transfer owns the header list and the form, because the
// easy handle keeps pointers to both instead of copying them.
bool AttachBody(Transfer& transfer, const WebRequests::Outgoing& outgoing, WebMethod method) {
    CURL* easy = transfer.easy;
    // A server that never answers "100 Continue" would otherwise cost a second per post.
    transfer.headers = Curl().slist_append(transfer.headers, "Expect:");
    Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    if (method == WebMethod::PostForm) {
        // The size has to be set before the copy below. Otherwise curl would measure the text
        // itself.
        Curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                           static_cast<curl_off_t>(outgoing.formBody.size()));
        // Curl takes its own copy here, since `outgoing` is gone once Start returns and the
        // sending happens later in Poll.
        return Curl().easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, outgoing.formBody.c_str()) == CURLE_OK;
    }
    transfer.mime = Curl().mime_init(easy);
    if (transfer.mime == nullptr) return false;
    for (const FormField& field : outgoing.fields) {
        curl_mimepart* part = Curl().mime_addpart(transfer.mime);
        Curl().mime_name(part, field.name.c_str());
        // mime_data copies the bytes, and the explicit size lets a value contain zero bytes.
        Curl().mime_data(part, field.value.data(), field.value.size());
    }
    for (const FilePart& file : outgoing.files) {
        curl_mimepart* part = Curl().mime_addpart(transfer.mime);
        Curl().mime_name(part, file.fieldName.c_str());
        Curl().mime_filename(part, file.fileName.c_str());
        Curl().mime_type(part, file.contentType.c_str());
        Curl().mime_data(part, file.bytes.data(), file.bytes.size());
    }
    return Curl().easy_setopt(easy, CURLOPT_MIMEPOST, transfer.mime) == CURLE_OK;
}

// Sets up the easy handle before it joins the multi handle. False means that the body or the
// address was not accepted, and Start then refuses the request.
bool Configure(Transfer& transfer, const WebRequests::Outgoing& outgoing, bool loopback) {
    CURL* easy = transfer.easy;
    const WebRequestOptions& options = outgoing.options;
    transfer.maximumBytes = options.maximumResponseBytes;
    // Finish gets from the handle back to its Transfer through this pointer.
    Curl().easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    Curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    Curl().easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    // Keeps curl from using signals for its time-outs, since those would act on the whole process.
    Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(options.timeoutSeconds));
    Curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeoutSeconds));
    // Refuses early when the length is announced; Receive enforces the cap on the decoded bytes.
    const auto announcedCap = static_cast<curl_off_t>(
        std::min<std::size_t>(options.maximumResponseBytes, std::numeric_limits<curl_off_t>::max()));
    // The cap was limited to curl_off_t's largest value above, because a bigger size_t would turn
    // negative in the cast.
    Curl().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, announcedCap);
    Curl().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    const bool follow = options.redirects == RedirectPolicy::Follow;
    Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, follow ? 1L : 0L);
    Curl().easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // A proxy from the environment must never see (or break) traffic meant for this machine.
    Curl().easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    const bool verify = !(loopback && options.certificates == CertificateCheck::SkipForLoopback);
    Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, verify ? 1L : 0L);
    Curl().easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, verify ? 2L : 0L);
    Curl().easy_setopt(easy, CURLOPT_USERAGENT, "Dunvarra/" DUNVARRA_VERSION);
    if (transfer.request->Method() != WebMethod::Get &&
        !AttachBody(transfer, outgoing, transfer.request->Method()))
        return false;
    // Curl copies this text, so the caller's string need not outlive the call.
    return Curl().easy_setopt(easy, CURLOPT_URL, outgoing.url.c_str()) == CURLE_OK;
}

// Picks the reason shown to people, or an empty text for success. The order matters: size first,
// then curl's own failures, then the status. With a clean transfer, 204 gives nothing, 302 says
// the redirect was not followed and 404 gives "HTTP 404".
std::string FailureText(const Transfer& transfer, CURLcode result, long responseCode) {
    if (transfer.oversized || result == CURLE_FILESIZE_EXCEEDED)
        return fmt::format("response larger than {} bytes", transfer.maximumBytes);
    if (result != CURLE_OK)
        return transfer.errorText[0] != '\0' ? transfer.errorText : Curl().easy_strerror(result);
    if (responseCode >= 300 && responseCode < 400)
        return fmt::format("HTTP {} (redirect not followed)", responseCode);
    if (responseCode < 200 || responseCode >= 300) return fmt::format("HTTP {}", responseCode);
    return {};
}

void Fail(WebRequest& request, const std::string& error) {
    Log::Warning(fmt::format("Web request failed: {}: {}", request.Description(), error));
}

// Takes the transfer out of the engine; the caller completes its request.
std::unique_ptr<Transfer> Detach(Transfer* target) {
    ServiceState& state = State();
    const auto found = std::find_if(state.transfers.begin(), state.transfers.end(),
                                    [&](const std::unique_ptr<Transfer>& t) { return t.get() == target; });
    // The pointer is only compared up to here, so an unknown or null target is harmless and gives
    // null.
    if (found == state.transfers.end()) return nullptr;
    std::unique_ptr<Transfer> transfer = std::move(*found);
    state.transfers.erase(found);
    // The handle leaves the multi handle before the Transfer can be destroyed, because the
    // destructor cleans up the easy handle.
    Curl().multi_remove_handle(state.multi, transfer->easy);
    return transfer;
}

// What Poll needs to complete a request after its Transfer is gone. An empty `request` means that
// no matching transfer was found.
struct Outcome {
    std::shared_ptr<WebRequest> request;
    long responseCode = 0;
    std::string text;
    std::string error;
};

// Turns a finished handle into an Outcome. The Transfer, and with it the easy handle, is destroyed
// on return, so the status code and the body are taken out first.
Outcome Finish(CURL* easy, CURLcode result) {
    Transfer* finished = nullptr;
    Curl().easy_getinfo(easy, CURLINFO_PRIVATE, &finished);
    std::unique_ptr<Transfer> transfer = Detach(finished);
    if (transfer == nullptr) return {};
    // Moving the reference out keeps the request alive past the Transfer; from here on it is
    // reached through the outcome.
    Outcome outcome{.request = std::move(transfer->request), .responseCode = 0, .text = {}, .error = {}};
    Curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &outcome.responseCode);
    outcome.error = FailureText(*transfer, result, outcome.responseCode);
    // A cut-off body is not an answer; an error page is.
    if (result == CURLE_OK) outcome.text = std::move(transfer->body);
    if (!outcome.error.empty()) Fail(*outcome.request, outcome.error);
    return outcome;
}

}  // namespace

// Either puts the request in flight or completes it with a refusal before returning. The
// description is set ahead of each failure because Fail logs it.
void WebRequests::Start(const std::shared_ptr<WebRequest>& request, Outgoing outgoing) {
    // Without this branch ParseUrl would find the address invalid and the caller would read the
    // wrong reason.
    if (!CurlAvailable()) {
        const std::string refusal = "the network library cannot be loaded";
        request->_description = fmt::format("{} (no network library)", MethodName(request->Method()));
        Fail(*request, refusal);
        request->Complete(0, {}, refusal);
        return;
    }
    const UrlParts url = ParseUrl(outgoing.url);
    const char* method = MethodName(request->Method());
    request->_description =
        url.valid ? fmt::format("{} {}{}", method, url.host, url.path) : fmt::format("{} (bad URL)", method);
    std::string refusal;
    if (!url.valid)
        refusal = "not an http or https URL";
    else if (outgoing.options.certificates == CertificateCheck::SkipForLoopback && !IsLoopbackHost(url.host))
        refusal = "certificate checks may only be skipped for a loopback host";
    if (refusal.empty()) {
        auto transfer = std::make_unique<Transfer>();
        transfer->request = request;
        transfer->easy = Curl().easy_init();
        CURLM* multi = Multi();
        if (multi != nullptr && transfer->easy != nullptr &&
            Configure(*transfer, outgoing, IsLoopbackHost(url.host)) &&
            Curl().multi_add_handle(multi, transfer->easy) == CURLM_OK) {
            // Listed only after the multi handle took it, so Detach never removes a handle that
            // was not added. If set-up fails, the unique_ptr frees the parts at the end of the
            // block.
            State().transfers.push_back(std::move(transfer));
            return;
        }
        refusal = "the request could not be set up";
    }
    Fail(*request, refusal);
    // Comes after Fail because the text is moved away here.
    request->Complete(0, {}, std::move(refusal));
}

// Call it regularly: requests advance only here. One call does the work that is ready, without
// waiting, then collects each exchange that has ended.
void WebRequests::Poll() {
    ServiceState& state = State();
    // Also keeps curl untouched while nothing is in flight, when the multi handle may be null and
    // the pointers unbound.
    if (state.transfers.empty()) return;
    int running = 0;
    const CURLMcode code = Curl().multi_perform(state.multi, &running);
    if (code != CURLM_OK) Log::Error(fmt::format("Web requests: {}", Curl().multi_strerror(code)));
    int queued = 0;
    while (CURLMsg* message = Curl().multi_info_read(state.multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message dies with the handle's removal; keep what Finish needs first.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        Outcome outcome = Finish(easy, result);
        // By now the Transfer is out of the list, so a request is never marked done while still
        // counted as in flight.
        if (outcome.request != nullptr)
            outcome.request->Complete(outcome.responseCode, std::move(outcome.text),
                                      std::move(outcome.error));
    }
}

// Refused requests never enter the list and are not counted.
std::size_t WebRequests::InFlightCount() {
    return State().transfers.size();
}

// Reached through WebRequest::Abort, which lets only unfinished requests by. The result has status
// 0 and no text, even if part of an answer had arrived.
void WebRequests::Abort(WebRequest& request) {
    // The transfer may hold the last reference; the request must outlive its completion.
    std::shared_ptr<WebRequest> keep;
    for (const std::unique_ptr<Transfer>& transfer : State().transfers) {
        if (transfer->request.get() != &request) continue;
        keep = transfer->request;
        // The returned Transfer is dropped at once, which closes the exchange. Detach also erases
        // from the list being walked, so the loop has to stop right after it.
        Detach(transfer.get());
        break;
    }
    request.Complete(0, {}, "aborted");
}

void WebRequests::Reset() {
    ServiceState& state = State();
    while (!state.transfers.empty()) {
        // A copy of the reference, because the abort destroys the front Transfer. Each pass
        // removes one, as listed requests are not done and Abort therefore acts on them; that is
        // what ends the loop.
        const std::shared_ptr<WebRequest> request = state.transfers.front()->request;
        request->Abort();
    }
    // The multi handle goes last, after its easy handles have been removed. The null check also
    // covers a run that never sent a request.
    if (state.multi != nullptr) Curl().multi_cleanup(state.multi);
    state.multi = nullptr;
}

bool IsLoopbackUrl(const std::string& url) {
    if (!CurlAvailable()) return false;
    const UrlParts parts = ParseUrl(url);
    return parts.valid && IsLoopbackHost(parts.host);
}

bool IsSafeChannelUrl(const std::string& url) {
    const UrlParts parts = ParseUrl(url);
    return parts.valid && (parts.secure || IsLoopbackHost(parts.host));
}

}  // namespace Engine
