// What the player can strike hard enough for a hit effect and a kick sound: walls and
// obstacles, not decorations or the floor.
#pragma once

#include "platform/physics/collision.h"
#include "platform/scene/game_object.h"

namespace Halbrook::Player::Presentation {

inline bool IsHit(const Collision& collision) {
    const GameObject* other = collision.gameObject;
    return other != nullptr && (other->CompareTag("Obstacle") || other->CompareTag("Wall"));
}

}  // namespace Halbrook::Player::Presentation
