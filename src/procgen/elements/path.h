// A path segment: the solid skating surface, stacked end to end along the course.
#pragma once

#include "procgen/elements/grid_data.h"

namespace Halbrook::ProcGen::Elements {

class Path : public ComponentOf<Path, GridData> {
  public:
    static constexpr const char* kTypeName = "Path";
};

}  // namespace Halbrook::ProcGen::Elements
