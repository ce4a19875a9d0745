/*
 * Finds Xvfb on the PATH, starts it as a child process and reads the display number it chose from
 * a pipe. pid_ and display_ are set only once that number has arrived; each earlier exit leaves
 * pid_ at -1 and a reason in problem_, which the skip macro prints. The destructor stops the child
 * and reaps it.
 */
#include "xvfb_server.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace Halbrook::Desktop::Testing {
namespace {

// Returns an empty string when no directory on the PATH holds an executable Xvfb.
std::string FindXvfb() {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::filesystem::path candidate = std::filesystem::path(dir) / "Xvfb";
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

}  // namespace

XvfbServer& XvfbServer::Shared() {
    // Built on the first call and destroyed at normal process exit, which is what stops the child.
    static XvfbServer server;
    return server;
}

XvfbServer::XvfbServer() {
    const std::string xvfb = FindXvfb();
    if (xvfb.empty()) {
        problem_ = "Xvfb is not installed (Debian package xvfb): the drawing tests cannot run";
        return;
    }
    int fds[2];
    if (::pipe(fds) != 0) {
        problem_ = "cannot make a pipe to hear Xvfb's display number";
        return;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // The pipe's write end stays open across execl, so Xvfb can use it by this number.
        const std::string fd = std::to_string(fds[1]);
        // Tall enough for a 1080 x 1920 window; Xvfb writes the display it took to the pipe.
        ::execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x2048x24",
                "-nolisten", "tcp", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        problem_ = "cannot start Xvfb";
        return;
    }
    std::string number;
    pollfd poller{fds[0], POLLIN, 0};
    // The 15 s limit applies to each wait for a byte, not to the whole number.
    while (::poll(&poller, 1, 15000) > 0) {
        char c = 0;
        // If execl fails, the child exits and read returns 0 here. That works because the parent
        // has closed its own write end.
        if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    ::close(fds[0]);
    if (number.empty()) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
        problem_ = "Xvfb started but named no display within 15 s";
        return;
    }
    pid_ = pid;
    display_ = ":" + number;
}

XvfbServer::~XvfbServer() {
    // Without this guard, kill(-1) would signal every process the user may signal.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}

void XvfbServer::UseInThisProcess() const {
    ::setenv("DISPLAY", display_.c_str(), 1);
}

}  // namespace Halbrook::Desktop::Testing
