#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/WebRequest.h"

namespace Engine {

/// The web-request service: every request in flight shares one non-blocking transfer engine that
/// the frame loop advances once per frame. Main thread only.
class WebRequests {
public:
    /// Advances every transfer as far as it can go without waiting and completes the finished
    /// ones. The frame loop calls it in the input phase; nothing else needs to.
    static void Poll();

    /// Requests started and not yet done.
    static std::size_t InFlightCount();

    /// Aborts every request in flight and releases the transfer engine and its connections.
    static void Reset();

    /// What WebRequest's makers hand over to start a transfer; not kept past the start, since it
    /// may hold secrets.
    struct Outgoing {
        std::string url;
        std::string formBody;           // PostForm
        std::vector<FormField> fields;  // PostMultipart
        std::vector<FilePart> files;    // PostMultipart
        WebRequestOptions options;
    };

private:
    friend class WebRequest;

    static void Start(const std::shared_ptr<WebRequest>& request, Outgoing outgoing);
    static void Abort(WebRequest& request);
};

}  // namespace Engine
