/*
 * Keeps timed callbacks in one vector and counts them down on each advance. Cancel and DropOwner
 * only mark an entry; Advance skips marked entries and erases them after its loop, so their
 * marking does not shift indexes while actions run.
 */
#include "platform/scene/routines.h"

#include <exception>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"

namespace Halbrook {

Routines::Handle Routines::After(GameObject& owner, float seconds, std::function<void()> action) {
    if (!owner.ActiveInHierarchy()) {
        Log::Error("A timed routine cannot start on the inactive object '" + owner.Name() + "'");
        return 0;
    }
    const Handle handle = next_++;
    pending_.push_back({handle, &owner, seconds, false, std::move(action)});
    return handle;
}

void Routines::Cancel(Handle handle) {
    for (Routine& routine : pending_) {
        if (routine.handle == handle) routine.cancelled = true;
    }
}

void Routines::DropOwner(const GameObject& owner) {
    for (Routine& routine : pending_) {
        if (routine.owner == &owner) routine.cancelled = true;
    }
}

bool Routines::IsPending(Handle handle) const {
    for (const Routine& routine : pending_) {
        if (routine.handle == handle && !routine.cancelled) return true;
    }
    return false;
}

void Routines::Advance(float scaledDeltaTime) {
    const std::size_t count = pending_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (pending_[i].cancelled) continue;
        pending_[i].remaining -= scaledDeltaTime;
        // A 0.5 second routine under steps of 0.25 goes to 0.25, then 0, and runs on the second.
        // The margin lets a tiny rounding remainder count as due.
        if (pending_[i].remaining > 1e-9) continue;
        // Marked before the action runs, so IsPending is already false inside it and the entry is
        // erased even if the action throws.
        pending_[i].cancelled = true;
        // The action may start routines, which can move the vector: take it out first.
        std::function<void()> action = std::move(pending_[i].action);
        // Copied now, because the action may destroy the owner.
        const std::string ownerName = pending_[i].owner->Name();
        try {
            action();
        } catch (const std::exception& error) {
            Log::Error(ownerName + ": timed routine failed: " + error.what());
        } catch (...) {
            Log::Error(ownerName + ": timed routine failed");
        }
    }
    std::erase_if(pending_, [](const Routine& routine) { return routine.cancelled; });
}

}  // namespace Halbrook
