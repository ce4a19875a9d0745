// The --stats command's worker processes end with it, however it ends: killed outright, it
// leaves none of them playing on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace Halbrook {
namespace {

std::vector<pid_t> ChildrenOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    std::vector<pid_t> children;
    for (pid_t child = 0; in >> child;)
        children.push_back(child);
    return children;
}

// Gone, or a zombie waiting to be reaped by whoever took it over.
bool Ended(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return true;
    const std::size_t close = line.rfind(')');
    return close != std::string::npos && line.size() > close + 2 && line[close + 2] == 'Z';
}

template <class Predicate>
bool WaitFor(std::chrono::milliseconds limit, Predicate done) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

TEST(StatsWorkersTest, AKilledCommandTakesItsWorkersWithIt) {
    const pid_t command = fork();
    ASSERT_GE(command, 0);
    if (command == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        dup2(quiet, 2);
        execl(HALBROOK_BINARY, HALBROOK_BINARY, "--stats", "--seeds", "40", "--jobs", "2",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    std::vector<pid_t> workers;
    const bool started = WaitFor(std::chrono::seconds(10), [&] {
        workers = ChildrenOf(command);
        return workers.size() == 2;
    });
    kill(command, SIGKILL);
    int status = 0;
    waitpid(command, &status, 0);
    ASSERT_TRUE(started) << "the command did not start two workers";
    // At once: a worker left behind would play on until it next wrote its figures to nobody
    // (a run takes a few tenths of a second), or for good if it never finished a run.
    for (pid_t worker : workers) {
        EXPECT_TRUE(WaitFor(std::chrono::milliseconds(150), [&] { return Ended(worker); }))
            << "worker " << worker << " plays on";
    }
}

}  // namespace
}  // namespace Halbrook
