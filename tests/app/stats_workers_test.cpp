// The --stats command's worker processes end with it, however it ends: killed outright, it
// takes them with it at once, rather than leaving them to play on until they next write their
// figures to nobody. The test takes the orphaned workers over (as their subreaper), so it can
// tell how each one ended: killed with the command, not by a broken pipe or at the end of its
// share of the runs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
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

// The clock ticks of processor time the process has used so far; -1 once it is gone.
long TicksUsed(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return -1;
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) return -1;
    // After the name: state, then ten fields up to utime and stime.
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    for (int skip = 0; skip < 11; ++skip)
        fields >> field;
    long user = 0;
    long system = 0;
    fields >> user >> system;
    return user + system;
}

template <class Predicate>
bool WaitFor(std::chrono::milliseconds limit, Predicate done) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Reaps `pid`, a child of this process, and tells how it ended. Only a guard against a worker
// that would never end: one left playing is killed after `limit` and reported as such.
std::string HowItEnded(pid_t pid, std::chrono::milliseconds limit) {
    int status = 0;
    const bool ended = WaitFor(limit, [&] { return waitpid(pid, &status, WNOHANG) == pid; });
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return "still playing";
    }
    if (WIFSIGNALED(status)) return std::string("signal ") + strsignal(WTERMSIG(status));
    return "exit " + std::to_string(WEXITSTATUS(status));
}

TEST(StatsWorkersTest, AKilledCommandTakesItsWorkersWithIt) {
    // Orphans of the command become this process's children, not init's.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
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
    // Both workers exist and are playing (past their start), so neither can be ending because
    // it saw its parent gone before it began.
    std::vector<pid_t> workers;
    const bool playing = WaitFor(std::chrono::seconds(20), [&] {
        workers = ChildrenOf(command);
        if (workers.size() != 2) return false;
        for (pid_t worker : workers) {
            if (TicksUsed(worker) < 5) return false;
        }
        return true;
    });
    kill(command, SIGKILL);
    int status = 0;
    waitpid(command, &status, 0);
    ASSERT_TRUE(playing) << "the command did not start two playing workers";
    for (pid_t worker : workers) {
        EXPECT_EQ(HowItEnded(worker, std::chrono::seconds(30)), "signal Killed")
            << "worker " << worker << " did not end with the command";
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
}  // namespace Halbrook
