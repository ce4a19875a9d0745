/*
 * Passes groups from the game's thread to one writer thread through a queue under a mutex, and two
 * counters let a flush wait for the groups submitted before it.
 */
#include "platform/prefs/prefs_writer.h"

#include <utility>

namespace Halbrook {

PrefsWriter::PrefsWriter(Commit commit) : commit_(std::move(commit)), thread_([this] { Run(); }) {}

PrefsWriter::~PrefsWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    work_.notify_one();
    thread_.join();
}

void PrefsWriter::Submit(Group group) {
    if (group.empty()) return;
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(group));
        ++submitted_;
    }
    work_.notify_one();
}

void PrefsWriter::Flush() {
    std::unique_lock lock(mutex_);
    const unsigned long long target = submitted_;
    done_.wait(lock, [&] { return committed_ >= target; });
}

void PrefsWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        // Stopping still writes out every group handed over before it.
        if (queue_.empty()) return;
        // The lock is dropped during the commit, so Submit never waits for the disk. committed_
        // rises only afterwards, so no flush returns early.
        Group group = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        commit_(group);
        lock.lock();
        ++committed_;
        done_.notify_all();
    }
}

}  // namespace Halbrook
