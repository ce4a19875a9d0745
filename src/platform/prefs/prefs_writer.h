// A thread of its own that carries out the preference store's writes in the order they were
// handed over, a group at a time (a group is one durable commit), so that the game's frames
// never wait for the disk. Flush waits until everything handed over so far is committed;
// the writer flushes before it stops.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/prefs/pref_write.h"

namespace Halbrook {

class PrefsWriter {
  public:
    using Group = std::vector<PrefWrite>;
    // Commits one group; runs on the writer thread, one group after another.
    using Commit = std::function<void(const Group&)>;

    explicit PrefsWriter(Commit commit);
    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    void Submit(Group group);
    void Flush();

  private:
    void Run();

    Commit commit_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    std::deque<Group> queue_;
    // Groups handed over and groups committed, to tell a flush when it is done.
    unsigned long long submitted_ = 0;
    unsigned long long committed_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Halbrook
