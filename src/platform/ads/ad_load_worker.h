// The test ad network's background thread: it fetches advertisements, one at a time in the
// order they were asked for, and decides with a generator of its own which fetches fail. The
// order of the draws is the order of the requests, so a seed gives the same failures every
// run. The worker never calls the game: the main thread collects each outcome with Await, at
// the game time the network chooses, and waits for the worker if it has not got there yet.
// A browser page built without threads has no worker thread: there each fetch is a task on the
// browser's timers (the deferrer its front end sets), run on the game's thread between frames,
// and a fetch whose outcome is awaited first is made then. Either way the fetches are made in
// request order and draw the same failures, so a seed plays the same on the page.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "platform/core/random.h"

namespace Halbrook {

class AdLoadWorker {
  public:
    using Ticket = std::uint64_t;

    struct Outcome {
        bool loaded = false;
        std::string message;  // why it failed
    };

    // Runs `task` later, on the thread that made the worker (a browser's timer).
    using Deferrer = std::function<void(std::function<void()> task)>;

    // Fetches on `deferrer`'s tasks when there is one, else on a thread of the worker's own
    // where there are threads, else each when its outcome is first awaited.
    explicit AdLoadWorker(int32_t failureSeed, Deferrer deferrer = PlatformDeferrer());
    // The deferrer of every worker made from now on without one (the web front end's).
    static void SetPlatformDeferrer(Deferrer deferrer);
    static Deferrer PlatformDeferrer();
    // Finishes the fetch in hand, drops the others and joins the thread.
    ~AdLoadWorker();
    AdLoadWorker(const AdLoadWorker&) = delete;
    AdLoadWorker& operator=(const AdLoadWorker&) = delete;

    // A fetch for the ad unit that fails with the chance `failureRate` (0 to 1).
    Ticket Submit(std::string adUnitId, float failureRate);
    // The fetch's outcome, once; throws std::logic_error for a ticket never given or taken.
    Outcome Await(Ticket ticket);
    std::thread::id ThreadId() const { return thread_.get_id(); }

  private:
    struct Job {
        Ticket ticket;
        std::string adUnitId;
        float failureRate;
    };

    // Whether fetches run on a thread of their own (everywhere but a browser without threads).
    static constexpr bool kThreaded =
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        false;
#else
        true;
#endif

    void Run();
    // Fetches the oldest job waiting, with `lock` on mutex_ held (it is let go meanwhile).
    void FetchNext(std::unique_lock<std::mutex>& lock);
    // A deferred task: fetches the oldest job waiting, unless an Await has got there first.
    void FetchDeferred();
    Outcome Fetch(const Job& job);

    std::mutex mutex_;
    std::condition_variable jobsWaiting_;
    std::condition_variable jobDone_;
    std::deque<Job> jobs_;
    std::unordered_map<Ticket, Outcome> outcomes_;
    Ticket nextTicket_ = 1;
    Ticket lastDone_ = 0;
    bool stopping_ = false;
    // Only the worker draws from it once the thread runs.
    Random failures_;
    std::thread thread_;
    Deferrer deferrer_;
    // False once the worker is gone, for the deferred tasks still to run.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Halbrook
