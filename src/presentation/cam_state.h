// What the gameplay camera is following: the player, the crusher, or a blend between them.
#pragma once

namespace Halbrook::Player::Presentation {

enum class CamState {
    FollowingTarget = 0,
    FollowingStopper = 1,
    TransitionToTarget = 2,
    TransitionToStopper = 3
};

}  // namespace Halbrook::Player::Presentation
