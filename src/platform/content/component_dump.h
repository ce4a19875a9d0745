// A component's fields as YAML, in the form of an entry of a content file's `components:` list,
// so that values tuned in the game can be pasted back into content/. References are written
// as object paths from their root object.
#pragma once

#include <string>

namespace Halbrook {

class Component;

std::string DumpComponent(Component& component);

}  // namespace Halbrook
