#include "player/events/move_events.h"

#include <algorithm>

#include "player/dynamic_move_data.h"
#include "player/events/i_move_listener.h"

namespace Halbrook::Player::Events {

MoveEvents::MoveEvents(DynamicMoveData& dMoveData) {
    dMoveData.moveEvents = this;
}

void MoveEvents::Subscribe(IMoveListener& listener) {
    if (std::find(listeners.begin(), listeners.end(), &listener) == listeners.end()) {
        listeners.push_back(&listener);
    }
}

void MoveEvents::NotifyPositionChanged(Vec3 newPosition) {
    for (IMoveListener* listener : listeners)
        listener->OnPositionChanged(newPosition);
}

void MoveEvents::NotifyVelocityChanged(Vec3 newVelocity) {
    for (IMoveListener* listener : listeners)
        listener->OnVelocityChanged(newVelocity);
}

}  // namespace Halbrook::Player::Events
