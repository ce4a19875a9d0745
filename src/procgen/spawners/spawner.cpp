#include "procgen/spawners/spawner.h"

#include <stdexcept>
#include <string>

#include "platform/core/vec3.h"
#include "procgen/course_progress.h"
#include "procgen/elements/i_spawnable.h"
#include "procgen/mappers/i_mapping.h"

namespace Halbrook::ProcGen::Spawners {

void Spawner::SetMapper(Mappers::IMapping& newMapper) {
    mapper = &newMapper;
}

int Spawner::SpawnGrid(int startZ, int width, int length) {
    if (mapper == nullptr) throw std::logic_error("Spawner has no mapper to lay out its batch");
    if (courseProgress != nullptr) courseProgress->SetBatchStart(startZ);
    const Mappers::NodeMap map = mapper->GetNodeMap(width, length);
    if (map.Width() < width || map.Height() < length) {
        throw std::length_error("Node map of " + std::to_string(map.Width()) + " x " +
                                std::to_string(map.Height()) + " cells is smaller than the " +
                                std::to_string(width) + " x " + std::to_string(length) +
                                " batch starting at z " + std::to_string(startZ));
    }
    int last = 0;
    for (int z = 0; z < length; ++z) {
        const auto row = map[z];
        for (int x = 0; x < width; ++x) {
            const Mappers::MapperNode& cell = row[x];
            const Vec3 position{
                gridUnitToMeter * static_cast<float>(x), yHeight,
                gridUnitToMeter * static_cast<float>(z) + static_cast<float>(startZ)};
            if (cell.IsObjectRoot()) {
                Elements::ISpawnable& piece = *cell.GetSpawnable();
                piece.Spawn(position);
                last = z + static_cast<int>(piece.GetConcreteDimensions().y);
            }
            if (cell.HasPickup()) cell.GetPickup()->Spawn(position);
        }
    }
    if (onBatchLaid) onBatchLaid(startZ, map);
    return startZ + last;
}

}  // namespace Halbrook::ProcGen::Spawners
