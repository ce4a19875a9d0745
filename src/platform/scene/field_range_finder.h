// Finds the range a component declares for one of its fields, by walking the component's own
// field list: a tool that writes a field from outside (the tuning overlay) checks the same
// range the content loader does.
#pragma once

#include <optional>

#include "platform/scene/field_range.h"

namespace Halbrook {

class Component;

// The range declared for the field at `field` (a member of `owner` or of a record it embeds);
// none when the field list gives it no range.
std::optional<FieldRange> DeclaredRange(Component& owner, const void* field);

}  // namespace Halbrook
