// A virtual X display for the tests that draw: Xvfb started on a free display number (it picks
// one itself, so tests running side by side never collide), stopped when the test process
// ends. Tests skip, saying why, only when Xvfb is not installed.
#pragma once

#include <string>

namespace Halbrook::Desktop::Testing {

class XvfbServer {
  public:
    // The process's one server, started on first use.
    static XvfbServer& Shared();
    ~XvfbServer();

    bool Running() const { return pid_ > 0; }
    // ":N" while running; else empty, and Problem() says why.
    const std::string& Display() const { return display_; }
    const std::string& Problem() const { return problem_; }
    // Points this process's DISPLAY at the server, for drawing in the test itself.
    void UseInThisProcess() const;

  private:
    XvfbServer();

    int pid_ = -1;
    std::string display_;
    std::string problem_;
};

// Skips the test unless the shared server runs.
#define HALBROOK_REQUIRE_XVFB()                                            \
    do {                                                                   \
        auto& server = ::Halbrook::Desktop::Testing::XvfbServer::Shared(); \
        if (!server.Running()) GTEST_SKIP() << server.Problem();           \
    } while (false)

}  // namespace Halbrook::Desktop::Testing
