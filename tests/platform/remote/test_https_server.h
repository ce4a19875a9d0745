// An HTTPS server on 127.0.0.1, on a port of its own, started by a test with the certificate
// it is given; the test adds its routes before Start(). Stopped and joined when it goes.
#pragma once

#include <httplib.h>

#include <string>
#include <thread>

#include "platform/remote/test_certificate_authority.h"

namespace Halbrook::Testing {

class TestHttpsServer {
  public:
    explicit TestHttpsServer(const TestCertificateAuthority::Issued& certificate);
    ~TestHttpsServer();
    TestHttpsServer(const TestHttpsServer&) = delete;
    TestHttpsServer& operator=(const TestHttpsServer&) = delete;

    httplib::Server& Routes() { return server_; }
    // Listens on a free port (connections queue from here on) and serves on a thread of its own.
    void Start();
    // https://127.0.0.1:<port><path>
    std::string Url(const std::string& path) const;

  private:
    httplib::SSLServer server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace Halbrook::Testing
