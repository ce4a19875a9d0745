// Obstacles, then whatever the sub-mappers add to them (the coins), in the order they were set.
// With a curve of open lanes and the course's progress, each batch's longest open lane follows
// the score zone where the batch starts.
#pragma once

#include "procgen/mappers/mapper.h"

namespace Halbrook::Flow {
class DifficultyCurve;
}

namespace Halbrook::ProcGen {
class CourseProgress;
}

namespace Halbrook::ProcGen::Mappers {

class ObsMapper : public Mapper {
  public:
    using Mapper::GetNodeMap;
    using Mapper::Mapper;

    // Rows per score zone (Mapper::longestOpenLane); both or neither set, held, not owned.
    const Flow::DifficultyCurve* openLaneCurve = nullptr;
    const CourseProgress* courseProgress = nullptr;

    NodeMap GetNodeMap(int width, int height) override;
};

}  // namespace Halbrook::ProcGen::Mappers
