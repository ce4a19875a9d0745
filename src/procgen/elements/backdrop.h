// A backdrop: scenery and side walls beside the course, placed in pairs, one piece on each
// edge.
#pragma once

#include "procgen/elements/grid_data.h"

namespace Halbrook::ProcGen::Elements {

class Backdrop : public ComponentOf<Backdrop, GridData> {
  public:
    static constexpr const char* kTypeName = "Backdrop";
};

}  // namespace Halbrook::ProcGen::Elements
