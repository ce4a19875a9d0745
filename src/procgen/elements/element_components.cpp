#include "procgen/elements/element_components.h"

#include "platform/content/component_registry.h"
#include "player/death_cause.h"
#include "procgen/elements/backdrop.h"
#include "procgen/elements/coin.h"
#include "procgen/elements/grid_data.h"
#include "procgen/elements/path.h"
#include "procgen/elements/pickup.h"

namespace Halbrook::ProcGen::Elements {

void RegisterElementComponents(ComponentRegistry& registry) {
    registry.Register<GridData>();
    registry.Register<Path>();
    registry.Register<Backdrop>();
    registry.Register<Pickup>();
    registry.Register<Coin>();
    registry.Register<Player::DeathCause>();
}

}  // namespace Halbrook::ProcGen::Elements
