#include "procgen/mappers/obs_mapper.h"

#include <cmath>
#include <utility>

#include "procgen/course_progress.h"
#include "shared/difficulty_curve.h"

namespace Halbrook::ProcGen::Mappers {

NodeMap ObsMapper::GetNodeMap(int width, int height) {
    if (openLaneCurve != nullptr && courseProgress != nullptr) {
        longestOpenLane =
            static_cast<int>(std::lround(openLaneCurve->GetValue(courseProgress->Score())));
    }
    NodeMap map = Mapper::GetNodeMap(width, height);
    for (IMapping* subMapper : subMappers) {
        map = subMapper->GetNodeMap(std::move(map));
    }
    return map;
}

}  // namespace Halbrook::ProcGen::Mappers
