#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/FrameLoop.h"

namespace TestSupport {

/// A real HTTP server on 127.0.0.1 at a free port, for tests of code that talks to the network.
/// Add handlers through Server(), then Start(); handlers run on the server's own threads. The
/// destructor (or Stop) wakes every handler waiting in Hold and stops the server.
/// Https serves a self-signed certificate that no client trusts.
class LoopbackServer {
public:
    enum class Transport { Http, Https };

    explicit LoopbackServer(Transport transport = Transport::Http);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// Register handlers here before Start; registering while it runs would race its threads.
    httplib::Server& Server() { return *_server; }

    /// Binds a free port and starts answering; returns once the server accepts connections.
    void Start();
    /// Stops answering and closes the port; later connections are refused. Safe to call twice.
    void Stop();

    int Port() const { return _port; }
    /// "http://127.0.0.1:<port>" (or https) followed by `pathAndQuery`; valid once started.
    std::string Url(std::string_view pathAndQuery) const;

    /// For a handler that must answer late: waits `duration`, or less once the server is stopping.
    void Hold(std::chrono::milliseconds duration);

private:
    std::unique_ptr<httplib::Server> _server;
    std::string _scheme;
    int _port = -1;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _stopping;
    bool _stopRequested = false;
};

/// Runs frames until `done` holds, sleeping about a millisecond of real time per frame so that a
/// real server and the network stack can make progress; false when `maximumFrames` ran out.
bool RunFramesUntil(Engine::FrameLoop& loop, const std::function<bool()>& done, int maximumFrames = 2000);

}  // namespace TestSupport
