/*
 * Registers itself with the sampler on construction and relays the sampler's two notifications to
 * the subscribed listeners.
 */
#include "player/events/move_events.h"

#include "player/dynamic_move_data.h"
#include "player/events/i_move_listener.h"

namespace Halbrook::Player::Events {

// The sampler keeps a plain pointer, so this object must outlive its use there.
MoveEvents::MoveEvents(DynamicMoveData& dMoveData) {
    dMoveData.moveEvents = this;
}

void MoveEvents::Subscribe(IMoveListener& listener) {
    listeners.Subscribe(listener);
}

void MoveEvents::NotifyPositionChanged(Vec3 newPosition) {
    listeners.Notify(&IMoveListener::OnPositionChanged, newPosition);
}

void MoveEvents::NotifyVelocityChanged(Vec3 newVelocity) {
    listeners.Notify(&IMoveListener::OnVelocityChanged, newVelocity);
}

}  // namespace Halbrook::Player::Events
