/*
 * Queues fetches under a mutex and makes them one at a time, whichever way they are driven: the
 * worker's own thread, deferred tasks, or Await itself. All three end in FetchNext, which takes
 * the oldest job, stores its outcome by ticket and raises lastDone_. Await relies on tickets
 * finishing in ascending order, so lastDone_ alone tells it whether a ticket is done.
 */
#include "platform/ads/ad_load_worker.h"

#include <stdexcept>

namespace Halbrook {

namespace {

AdLoadWorker::Deferrer& PlatformDeferrerSlot() {
    static AdLoadWorker::Deferrer deferrer;
    return deferrer;
}

}  // namespace

void AdLoadWorker::SetPlatformDeferrer(Deferrer deferrer) {
    PlatformDeferrerSlot() = std::move(deferrer);
}

AdLoadWorker::Deferrer AdLoadWorker::PlatformDeferrer() {
    return PlatformDeferrerSlot();
}

AdLoadWorker::AdLoadWorker(int32_t failureSeed, Deferrer deferrer)
    : failures_(failureSeed), deferrer_(std::move(deferrer)) {
    // Started in the body rather than the initialiser list, because thread_ is declared before
    // deferrer_ and alive_, and Run must not start on a half-built object.
    if (!deferrer_ && kThreaded) thread_ = std::thread([this] { Run(); });
}

AdLoadWorker::~AdLoadWorker() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so that the worker cannot test the flag, miss the notification and
        // then sleep for good.
        stopping_ = true;
    }
    jobsWaiting_.notify_all();
    if (thread_.joinable()) thread_.join();
    *alive_ = false;
}

AdLoadWorker::Ticket AdLoadWorker::Submit(std::string adUnitId, float failureRate) {
    Ticket ticket = 0;
    {
        // The ticket is drawn and the job queued under one lock, so queue order is ticket order.
        std::lock_guard lock(mutex_);
        ticket = nextTicket_++;
        jobs_.push_back({ticket, std::move(adUnitId), failureRate});
    }
    jobsWaiting_.notify_one();
    if (deferrer_) {
        // The task shares the alive flag and touches the worker only while it is true, since a
        // timer may fire after the worker is gone.
        deferrer_([alive = alive_, this] {
            if (*alive) FetchDeferred();
        });
    }
    return ticket;
}

AdLoadWorker::Outcome AdLoadWorker::Await(Ticket ticket) {
    std::unique_lock lock(mutex_);
    // Without this check a ticket never given would wait for a fetch that nobody queued.
    if (ticket == 0 || ticket >= nextTicket_) {
        throw std::logic_error("no advertisement fetch has the ticket " + std::to_string(ticket));
    }
    // With no thread, the fetches up to this ticket are made here. With lastDone_ at 0 and jobs 1
    // to 3 queued, Await(2) makes 1 and 2; the first deferred task to run then takes 3, and the
    // others find the queue empty.
    while (!thread_.joinable() && lastDone_ < ticket)
        FetchNext(lock);
    jobDone_.wait(lock, [&] { return lastDone_ >= ticket; });
    auto found = outcomes_.find(ticket);
    if (found == outcomes_.end()) {
        throw std::logic_error("the outcome of advertisement fetch " + std::to_string(ticket) +
                               " was already taken");
    }
    Outcome outcome = std::move(found->second);
    outcomes_.erase(found);
    return outcome;
}

void AdLoadWorker::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        jobsWaiting_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Tested before the queue, so jobs still waiting at shutdown are dropped.
        if (stopping_) return;
        FetchNext(lock);
    }
}

void AdLoadWorker::FetchDeferred() {
    std::unique_lock lock(mutex_);
    if (!jobs_.empty()) FetchNext(lock);
}

// The queue must not be empty. The job is moved out before the lock is let go, so Submit can
// append during the fetch.
void AdLoadWorker::FetchNext(std::unique_lock<std::mutex>& lock) {
    const Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    Outcome outcome = Fetch(job);
    lock.lock();
    outcomes_.emplace(job.ticket, std::move(outcome));
    lastDone_ = job.ticket;
    jobDone_.notify_all();
}

// The draw stands on the left of the noFill condition, so a rate of 1 still uses one up.
AdLoadWorker::Outcome AdLoadWorker::Fetch(const Job& job) {
    // One draw for every fetch, whatever its fate, so that one bad request does not shift the
    // failures of all the requests after it.
    const bool noFill = failures_.Value() < job.failureRate || job.failureRate >= 1.0f;
    if (job.adUnitId.empty()) return {false, "the request names no ad unit"};
    if (noFill) return {false, "No fill"};
    return {true, {}};
}

}  // namespace Halbrook
