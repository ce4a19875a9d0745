// Timed routines: a callback that runs once its owner has waited the given scaled game time.
// A routine is dropped when its owner leaves the active hierarchy; an inactive object cannot
// start one.
#pragma once

#include <functional>
#include <vector>

namespace Halbrook {

class GameObject;

class Routines {
  public:
    using Handle = int;

    // Room for the routines a busy stretch of course starts, so that the first ones do not
    // allocate in the middle of a run.
    Routines() { pending_.reserve(32); }

    // Returns 0 (and logs an error) when the owner is not active.
    Handle After(GameObject& owner, float seconds, std::function<void()> action);
    void Cancel(Handle handle);
    void DropOwner(const GameObject& owner);
    // Advances every waiting routine by scaled time and runs those that are due, in the order
    // they were started. Routines started by an action wait from the next advance on.
    void Advance(float scaledDeltaTime);
    void CancelAll() { pending_.clear(); }
    bool IsPending(Handle handle) const;
    std::size_t Count() const { return pending_.size(); }

  private:
    struct Routine {
        Handle handle;
        const GameObject* owner;
        double remaining;
        bool cancelled;
        std::function<void()> action;
    };

    std::vector<Routine> pending_;
    Handle next_ = 1;
};

}  // namespace Halbrook
