/*
 * Makes requests and hands them to WebRequests, which runs them and later calls Complete to store
 * the result. Each maker builds the shared object, passes it on with its payload and returns it; a
 * request refused at the start comes back already done. The done flag ties the rest together:
 * Complete sets it, Abort checks it and WaitForRequest tests it.
 */
#include "engine/io/WebRequest.h"

#include <utility>

#include "engine/io/WebRequests.h"

namespace Engine {

namespace {
// These bytes go out unescaped. Plain range tests, unlike isalnum, do not depend on the locale.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

void AppendEncoded(std::string& out, const std::string& text) {
    constexpr char hex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        // A plain char may be signed; a byte from 0x80 up would then give a negative index into
        // the digits below.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // High four bits first, then the low four: '/' is 0x2F and becomes %2F.
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
}

// application/x-www-form-urlencoded: pairs in order joined by '&'.
std::string EncodeForm(const std::vector<FormField>& fields) {
    std::string body;
    for (const FormField& field : fields) {
        // After the first field the body holds at least its '=', so the separator is right even
        // when that field's name and value are empty.
        if (!body.empty()) body += '&';
        AppendEncoded(body, field.name);
        body += '=';
        AppendEncoded(body, field.value);
    }
    return body;
}
}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, const WebRequestOptions& options) {
    auto request = std::make_shared<WebRequest>(Passkey{}, WebMethod::Get);
    WebRequests::Start(
        request, {.url = std::move(url), .formBody = {}, .fields = {}, .files = {}, .options = options});
    return request;
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const std::vector<FormField>& fields,
                                                 const WebRequestOptions& options) {
    auto request = std::make_shared<WebRequest>(Passkey{}, WebMethod::PostForm);
    WebRequests::Start(request, {.url = std::move(url),
                                 .formBody = EncodeForm(fields),
                                 .fields = {},
                                 .files = {},
                                 .options = options});
    return request;
}

std::shared_ptr<WebRequest> WebRequest::PostMultipart(std::string url, const std::vector<FormField>& fields,
                                                      std::vector<FilePart> files,
                                                      const WebRequestOptions& options) {
    auto request = std::make_shared<WebRequest>(Passkey{}, WebMethod::PostMultipart);
    WebRequests::Start(request, {.url = std::move(url),
                                 .formBody = {},
                                 .fields = fields,
                                 .files = std::move(files),
                                 .options = options});
    return request;
}

void WebRequest::Abort() {
    // Without the check a late Abort would replace a finished answer with "aborted".
    if (!_done) WebRequests::Abort(*this);
}

void WebRequest::Complete(long responseCode, std::string text, std::string error) {
    _done = true;
    _responseCode = responseCode;
    _text = std::move(text);
    _error = std::move(error);
}

Wait WaitForRequest(std::shared_ptr<const WebRequest> request) {
    // The closure owns a reference, so the request stays valid for as long as the wait holds the
    // closure.
    return WaitUntil([request = std::move(request)] { return request->IsDone(); });
}

}  // namespace Engine
