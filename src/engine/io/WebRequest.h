#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace Engine {

/// One text field of a posted form. The value may be a secret: it is never logged.
struct FormField {
    std::string name;
    std::string value;
};

/// One uploaded file of a multipart form; `bytes` are sent exactly as given.
struct FilePart {
    std::string fieldName;
    std::string fileName;
    std::string contentType;
    std::string bytes;
};

enum class WebMethod { Get, PostForm, PostMultipart };

enum class RedirectPolicy { DoNotFollow, Follow };

/// Skipping the certificate and host-name checks is refused for any host but a loopback one, so
/// that a test's self-signed server is the only thing it can ever apply to.
enum class CertificateCheck { Verify, SkipForLoopback };

struct WebRequestOptions {
    static constexpr std::size_t DefaultMaximumResponseBytes = 8 * 1024 * 1024;

    /// The whole exchange, connect included, in real seconds.
    double timeoutSeconds = 60.0;
    double connectTimeoutSeconds = 15.0;
    /// A larger answer body fails the request.
    std::size_t maximumResponseBytes = DefaultMaximumResponseBytes;
    RedirectPolicy redirects = RedirectPolicy::DoNotFollow;
    CertificateCheck certificates = CertificateCheck::Verify;
};

/// One HTTP exchange. It starts when made and runs without blocking, advanced by
/// WebRequests::Poll once per frame; the service keeps it alive until it is done, so a caller may
/// drop its pointer. Results are read on the main thread once IsDone() is true.
class WebRequest {
public:
    static std::shared_ptr<WebRequest> Get(std::string url, const WebRequestOptions& options = {});
    /// Posts `fields` as application/x-www-form-urlencoded, in the order given.
    static std::shared_ptr<WebRequest> PostForm(std::string url, const std::vector<FormField>& fields,
                                                const WebRequestOptions& options = {});
    /// Posts multipart/form-data: the text fields in order, then the files in order.
    static std::shared_ptr<WebRequest> PostMultipart(std::string url, const std::vector<FormField>& fields,
                                                     std::vector<FilePart> files,
                                                     const WebRequestOptions& options = {});

    /// True once the exchange ended in any way (answer, failure, time-out or abort).
    bool IsDone() const { return _done; }
    /// Done with a 2xx answer whose body fit under the cap.
    bool Succeeded() const { return _done && _error.empty(); }
    /// The HTTP status of the answer; 0 while running or when no answer arrived.
    long ResponseCode() const { return _responseCode; }
    /// The answer body (error pages included); empty while running or when the transfer failed.
    const std::string& Text() const { return _text; }
    /// Why the request did not succeed, for people; empty on success and while running.
    const std::string& Error() const { return _error; }
    /// Method, host and path, without query or fields: the only form of the request that is logged.
    const std::string& Description() const { return _description; }
    WebMethod Method() const { return _method; }

    /// Ends the exchange at once: done, not succeeded, Error() "aborted". No effect once done.
    void Abort();

private:
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    /// Made only by the static makers above (the key keeps it so while std::make_shared works).
    WebRequest(Passkey, WebMethod method) : _method(method) {}

private:
    friend class WebRequests;

    void Complete(long responseCode, std::string text, std::string error);

    WebMethod _method;
    bool _done = false;
    long _responseCode = 0;
    std::string _text;
    std::string _error;
    std::string _description;
};

/// True when `url` is an http or https address of a loopback host (localhost, 127.0.0.0/8, [::1]).
bool IsLoopbackUrl(const std::string& url);

/// The one rule for addresses the game trusts with its data or its secrets: https (whose
/// certificates are checked unless a loopback host asks otherwise), or plain http only to a
/// loopback host (a test server on this machine).
bool IsSafeChannelUrl(const std::string& url);

/// Suspends a timed routine until the request is done (at once when it already is).
Wait WaitForRequest(std::shared_ptr<const WebRequest> request);

}  // namespace Engine
