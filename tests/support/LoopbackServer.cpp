#include "support/LoopbackServer.h"

#include <stdexcept>

namespace TestSupport {

namespace {
// A self-signed certificate for 127.0.0.1 and localhost, made for these tests only.
std::unique_ptr<httplib::Server> MakeServer(LoopbackServer::Transport transport) {
    if (transport == LoopbackServer::Transport::Http) return std::make_unique<httplib::Server>();
    const std::string folder = std::string(DUNVARRA_SOURCE_DIR) + "/tests/support/tls/";
    return std::make_unique<httplib::SSLServer>((folder + "loopback-cert.pem").c_str(),
                                                (folder + "loopback-key.pem").c_str());
}
}  // namespace

LoopbackServer::LoopbackServer(Transport transport)
    : _server(MakeServer(transport)), _scheme(transport == Transport::Http ? "http" : "https") {
    if (!_server->is_valid()) throw std::runtime_error("loopback server: cannot load its certificate");
    // An idle kept-alive connection holds up the server's stop until its keep-alive time runs
    // out, so every answer closes its connection.
    _server->set_keep_alive_max_count(1);
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

void LoopbackServer::Start() {
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("loopback server: cannot bind a port");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // Bounded: a server that does not come up fails the test instead of hanging it.
    for (int attempt = 0; attempt < 5000 && !_server->is_running(); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!_server->is_running()) throw std::runtime_error("loopback server: did not start");
}

void LoopbackServer::Stop() {
    {
        std::lock_guard lock(_mutex);
        _stopRequested = true;
    }
    _stopping.notify_all();
    if (!_thread.joinable()) return;
    _server->stop();
    _thread.join();
}

std::string LoopbackServer::Url(std::string_view pathAndQuery) const {
    return _scheme + "://127.0.0.1:" + std::to_string(_port) + std::string(pathAndQuery);
}

void LoopbackServer::Hold(std::chrono::milliseconds duration) {
    std::unique_lock lock(_mutex);
    _stopping.wait_for(lock, duration, [this] { return _stopRequested; });
}

bool RunFramesUntil(Engine::FrameLoop& loop, const std::function<bool()>& done, int maximumFrames) {
    for (int frame = 0; frame < maximumFrames; ++frame) {
        if (done()) return true;
        loop.RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace TestSupport
