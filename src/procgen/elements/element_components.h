// Registers the piece components (GridData, Path, Backdrop, Pickup, Coin, DeathCause) under the
// names piece templates use for them.
#pragma once

namespace Halbrook {
class ComponentRegistry;
}

namespace Halbrook::ProcGen::Elements {

void RegisterElementComponents(ComponentRegistry& registry);

}  // namespace Halbrook::ProcGen::Elements
