// Registers the engine's own component types (physics, rendering data, widgets) under the
// names content files use for them.
#pragma once

namespace Halbrook {

class ComponentRegistry;

void RegisterPlatformComponents(ComponentRegistry& registry);

}  // namespace Halbrook
