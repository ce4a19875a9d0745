#include "platform/remote/test_https_server.h"

#include <chrono>
#include <stdexcept>

namespace Halbrook::Testing {

TestHttpsServer::TestHttpsServer(const TestCertificateAuthority::Issued& certificate)
    : server_(certificate.certificateFile.c_str(), certificate.keyFile.c_str()) {
    if (!server_.is_valid())
        throw std::runtime_error("the test server cannot load its certificate");
}

TestHttpsServer::~TestHttpsServer() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

void TestHttpsServer::Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the test server cannot bind 127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop that comes before the serving loop has begun would go unheard, and the loop would
    // never end.
    while (!server_.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string TestHttpsServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace Halbrook::Testing
