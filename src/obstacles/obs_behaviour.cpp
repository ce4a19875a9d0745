/*
 * Exposes the shared gridData reference; the derived behaviours call this before visiting their
 * own fields.
 */
#include "obstacles/obs_behaviour.h"

#include "platform/scene/field_visitor.h"
#include "procgen/elements/grid_data.h"

namespace Halbrook::ProcGen::Elements {

void ObsBehaviour::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("gridData", gridData);
}

}  // namespace Halbrook::ProcGen::Elements
