// The listeners of one subject, all of one interface, notified in the order they joined.
// A listener joins for as long as the subject lives (Subscribe) or for as long as a connection
// it owns (Connect), so a listener that goes first is never called again, and a subject that
// goes first leaves its connections holding nothing. A list either refuses a listener that is
// already in it or lists it once more for every subscription.
//
// A walk goes by index up to the current count: a listener that joins during the walk is
// reached in the same walk. One that leaves during a walk keeps its place, empty, until the
// walk is over, so leaving never moves another listener past the walk or back into it; a
// listener that leaves before the walk reaches it is not called.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/connection.h"

namespace Halbrook {

enum class ListenerDuplicates { Refused, Allowed };

template <class Listener>
class Observers {
  public:
    explicit Observers(ListenerDuplicates duplicates = ListenerDuplicates::Refused)
        : duplicates_(duplicates), entries_(std::make_shared<Entries>()) {}
    // A copy keeps the rule and starts with no listeners: they joined the original subject.
    Observers(const Observers& other) : Observers(other.duplicates_) {}
    Observers& operator=(const Observers&) = delete;

    // Listed until removed or until the subject goes.
    void Subscribe(Listener& listener) { Add(listener); }
    // A refused duplicate gets a connection that holds nothing; its first entry stays.
    [[nodiscard]] Connection Connect(Listener& listener) {
        const std::uint64_t entry = Add(listener);
        if (entry == kNoEntry) return {};
        return Connection(entries_, entry);
    }
    // The listener's first entry; false when it is not listed.
    bool Remove(const Listener& listener) {
        const Slot* slot = entries_->Find(listener);
        if (slot == nullptr) return false;
        entries_->Drop(slot->entry);
        return true;
    }

    bool Contains(const Listener& listener) const { return entries_->Find(listener) != nullptr; }
    std::size_t Count() const {
        return std::count_if(entries_->slots.begin(), entries_->slots.end(),
                             [](const Slot& slot) { return slot.listener != nullptr; });
    }

    // Calls `operation` with `args` on every listener.
    template <class... Params, class... Args>
    void Notify(void (Listener::*operation)(Params...), const Args&... args) {
        const Walk walk(*entries_);
        for (std::size_t i = 0; i < entries_->slots.size(); ++i) {
            if (Listener* listener = entries_->slots[i].listener) (listener->*operation)(args...);
        }
    }

  private:
    static constexpr std::uint64_t kNoEntry = 0;

    // An empty slot (no listener) is one that left during a walk.
    struct Slot {
        Listener* listener;
        std::uint64_t entry;
    };

    // Shared with the connections, which hold it weakly: it goes with the subject.
    class Entries final : public Connection::Source {
      public:
        void Drop(std::uint64_t entry) override {
            auto slot = std::find_if(slots.begin(), slots.end(),
                                     [entry](const Slot& s) { return s.entry == entry; });
            if (slot == slots.end() || slot->listener == nullptr) return;
            if (walks > 0) {
                slot->listener = nullptr;
            } else {
                slots.erase(slot);
            }
        }
        const Slot* Find(const Listener& listener) const {
            auto slot = std::find_if(slots.begin(), slots.end(), [&listener](const Slot& s) {
                return s.listener == &listener;
            });
            return slot == slots.end() ? nullptr : &*slot;
        }

        std::vector<Slot> slots;
        // Walks under way: a listener may notify the same subject again.
        int walks = 0;
        std::uint64_t lastEntry = kNoEntry;
    };

    // Empty slots go once the outermost walk is over, also when a listener throws.
    class Walk {
      public:
        explicit Walk(Entries& entries) : entries_(entries) { ++entries_.walks; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() {
            if (--entries_.walks == 0) {
                std::erase_if(entries_.slots, [](const Slot& s) { return s.listener == nullptr; });
            }
        }

      private:
        Entries& entries_;
    };

    std::uint64_t Add(Listener& listener) {
        if (duplicates_ == ListenerDuplicates::Refused && Contains(listener)) return kNoEntry;
        entries_->slots.push_back({&listener, ++entries_->lastEntry});
        return entries_->lastEntry;
    }

    ListenerDuplicates duplicates_;
    std::shared_ptr<Entries> entries_;
};

}  // namespace Halbrook
