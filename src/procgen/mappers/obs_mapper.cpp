/*
 * Builds the obstacle map with the base layout, then passes it through the sub-mappers in turn,
 * each receiving the previous one's result.
 */
#include "procgen/mappers/obs_mapper.h"

#include <utility>

namespace Halbrook::ProcGen::Mappers {

NodeMap ObsMapper::GetNodeMap(int width, int height) {
    NodeMap map = Mapper::GetNodeMap(width, height);
    for (IMapping* subMapper : subMappers) {
        map = subMapper->GetNodeMap(std::move(map));
    }
    return map;
}

}  // namespace Halbrook::ProcGen::Mappers
