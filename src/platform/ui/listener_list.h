// Callbacks registered on a widget, run in the order they were added. A listener added while
// the list runs waits for the next run; one removed while it runs is not called any more.
// Listeners are wiring of one widget: a copied widget starts with none.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Halbrook {

template <class... Args>
class ListenerList {
  public:
    using Handle = int;
    using Listener = std::function<void(Args...)>;

    ListenerList() = default;
    ListenerList(const ListenerList&) {}
    ListenerList& operator=(const ListenerList&) = delete;

    Handle Add(Listener listener) {
        listeners_.emplace_back(next_, std::move(listener));
        return next_++;
    }
    // False when no listener has the handle (never added, or removed before).
    bool Remove(Handle handle) {
        return std::erase_if(listeners_,
                             [handle](const auto& entry) { return entry.first == handle; }) > 0;
    }
    std::size_t Size() const { return listeners_.size(); }

    void Invoke(Args... args) {
        const auto snapshot = listeners_;
        for (const auto& [handle, listener] : snapshot) {
            if (Contains(handle)) listener(args...);
        }
    }

  private:
    bool Contains(Handle handle) const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [handle](const auto& entry) { return entry.first == handle; });
    }

    std::vector<std::pair<Handle, Listener>> listeners_;
    Handle next_ = 1;
};

}  // namespace Halbrook
