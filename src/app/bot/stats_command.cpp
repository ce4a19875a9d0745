#include "app/bot/stats_command.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>
#include <vector>

#include "app/bot/bot_run.h"
#include "app/bot/bot_stats.h"

namespace Halbrook::App {
namespace {

// A run ends when caught, or after ten minutes.
constexpr int64_t kRunFrames = 36000;

// One run as a line of text, for the pipe from a worker: the seed's index, then the figures.
std::string ToLine(int index, const RunWatcher::Result& r) {
    char text[256];
    std::snprintf(text, sizeof text, "%d %d %.17g %.17g %d %.17g %.17g %s\n", index,
                  r.caught ? 1 : 0, r.seconds, r.distance, r.score, r.coinScore, r.lowStaminaShare,
                  r.cause.empty() ? "-" : r.cause.c_str());
    return text;
}

bool FromLine(const std::string& line, int& index, RunWatcher::Result& r) {
    std::istringstream in(line);
    int caught = 0;
    in >> index >> caught >> r.seconds >> r.distance >> r.score >> r.coinScore >>
        r.lowStaminaShare >> r.cause;
    r.caught = caught != 0;
    if (r.cause == "-") r.cause.clear();
    return static_cast<bool>(in);
}

// The seed of the run at `index` among those --stats plays.
std::string SeedOf(const Options& options, int index) {
    return std::to_string(options.firstSeed + index);
}

// Plays the seeds index, index + stride, ... and writes their lines to `out`.
void PlayShare(const Options& options, int first, int stride, std::FILE* out) {
    for (int index = first; index < options.seeds; index += stride) {
        const RunWatcher::Result result = PlayBotRun(options, SeedOf(options, index), kRunFrames);
        std::fputs(ToLine(index, result).c_str(), out);
        std::fflush(out);
    }
}

}  // namespace

int RunStats(const Options& options) {
    const int jobs = std::clamp(
        options.jobs > 0 ? options.jobs : static_cast<int>(std::thread::hardware_concurrency()), 1,
        options.seeds);
    // Each worker is a process of its own: the game keeps some state per process (the log's
    // listeners, the content loaded), and a crash takes one worker, not the others' runs.
    std::vector<std::pair<pid_t, std::FILE*>> workers;
    const pid_t parent = getpid();
    for (int job = 0; job < jobs; ++job) {
        int ends[2];
        if (pipe(ends) != 0) break;
        const pid_t pid = fork();
        if (pid < 0) {
            close(ends[0]);
            close(ends[1]);
            break;
        }
        if (pid == 0) {
            // A worker never outlives the command: it ends with the process that started it,
            // however that one ends (a signal, an abort).
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent) _exit(2);
            close(ends[0]);
            std::FILE* out = fdopen(ends[1], "w");
            PlayShare(options, job, jobs, out);
            std::fclose(out);
            _exit(0);
        }
        close(ends[1]);
        workers.emplace_back(pid, fdopen(ends[0], "r"));
    }
    std::vector<BotStats::Run> runs(static_cast<std::size_t>(options.seeds));
    std::vector<bool> played(runs.size(), false);
    if (workers.empty()) {
        // No processes to be had: play them all here.
        for (int index = 0; index < options.seeds; ++index) {
            runs[static_cast<std::size_t>(index)].result =
                PlayBotRun(options, SeedOf(options, index), kRunFrames);
            played[static_cast<std::size_t>(index)] = true;
        }
    }
    bool failed = false;
    for (auto& [pid, in] : workers) {
        char line[512];
        while (std::fgets(line, sizeof line, in) != nullptr) {
            int index = -1;
            RunWatcher::Result result;
            if (FromLine(line, index, result) && index >= 0 && index < options.seeds) {
                runs[static_cast<std::size_t>(index)].result = result;
                played[static_cast<std::size_t>(index)] = true;
            }
        }
        std::fclose(in);
        int status = 0;
        waitpid(pid, &status, 0);
        failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    for (std::size_t index = 0; index < runs.size(); ++index) {
        runs[index].seed = SeedOf(options, static_cast<int>(index));
        failed = failed || !played[index];
    }
    if (failed) {
        std::cerr << "halbrook: a worker of --stats failed; its runs are missing\n";
        return 2;
    }

    const BotStats stats(options.botPlayer, options.botSkill, std::move(runs));
    std::cout << stats.Table();
    if (options.reportPath.empty() || options.reportPath == "-") {
        std::cout << stats.Json();
        return 0;
    }
    std::ofstream report(options.reportPath);
    if (!(report << stats.Json())) {
        std::cerr << "halbrook: cannot write the report file " << options.reportPath << '\n';
        return 2;
    }
    return 0;
}

}  // namespace Halbrook::App
