#include "procgen/mappers/mapper.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "procgen/elements/grid_matrix.h"
#include "procgen/elements/i_spawnable.h"
#include "procgen/mappers/piece_matrix.h"
#include "procgen/poolers/i_pooling.h"
#include "procgen/poolers/i_random_draws.h"

namespace Halbrook::ProcGen::Mappers {

using Elements::GridMatrix;
using Elements::GridNode;
using Elements::ISpawnable;

Mapper::Mapper(Poolers::IRandomDraws& random) : random(random) {}

void Mapper::SetPooler(Poolers::IPooling& newPooler) {
    pooler = &newPooler;
}

void Mapper::SetSubMapper(IMapping& mapper) {
    subMappers.push_back(&mapper);
}

NodeMap Mapper::GetNodeMap(int width, int height) {
    maxMapX = width - 1;
    maxMapY = height - 1;
    NodeMap map = GetBlankMap(width, height);
    lanes.Fit(width);
    footprintEnd = 0;
    // One draw for the whole batch: either the threshold lets it fill, or rows stay empty until
    // the threshold has fallen below it.
    const float r = random.Range(minChanceToSpawn, maxChanceToSpawn);
    int z = 0;
    while (z < height) {
        if (r > chanceToSpawn) {
            ISpawnable* piece = Pool().GetSpawnable(height - z);
            if (piece != nullptr) piece = LeanToOverdueLane(*piece, width, height - z, z);
            z = piece != nullptr ? InsertToMatrix(map, *piece, width, z) : z + 1;
        } else {
            IncreaseChance();
            ++z;
        }
    }
    lanes.EndBatch(footprintEnd + rowsBetweenBatches);
    return map;
}

NodeMap Mapper::GetNodeMap(NodeMap map) {
    return map;
}

NodeMap Mapper::GetBlankMap(int width, int height) const {
    return NodeMap(width, height);
}

int Mapper::InsertToMatrix(NodeMap& nodeMatrix, ISpawnable& spawnable, int matrixWidth,
                           int startZ) {
    spawnable.RandomizeOrientation(random);
    const GridMatrix& m = PieceMatrix(spawnable, "Mapper");
    // A footprint as wide as the batch (or wider) has no room to shift: its root takes column 0.
    // Otherwise every column the footprint fits from, the last one included, so that a wall
    // may stand at either edge.
    const int room = std::max(0, matrixWidth - m.concreteObjectWidth);
    const int offset = DrawOffset(m, room, startZ);
    const int top = startZ - m.objectRootZ;
    const int left = offset - m.objectRootX;

    // The open rows and columns, as matrix indices; the map's own size bounds them too, so a
    // caller's wider limits never write outside it.
    const int firstRow = std::max({0, minMapY - top, -top});
    const int endRow = std::min({m.height, maxMapY - top + 1, nodeMatrix.Height() - top});
    const int firstColumn = std::max({0, minMapX - left, -left});
    const int endColumn = std::min({m.width, maxMapX - left + 1, nodeMatrix.Width() - left});
    for (int i = firstRow; i < endRow; ++i) {
        const std::span<MapperNode> row = nodeMatrix[top + i];
        for (int j = firstColumn; j < endColumn; ++j) {
            const GridNode& g = m.GetNode(i, j);
            MapperNode& cell = row[static_cast<std::size_t>(left + j)];
            cell =
                MapperNode::OverwriteNode(cell, MapperNode(g, g.objectRoot ? &spawnable : nullptr));
        }
    }
    footprintEnd = startZ + m.concreteObjectHeight;
    lanes.Note(nodeMatrix, startZ, footprintEnd);
    return top + m.height;
}

ISpawnable* Mapper::LeanToOverdueLane(ISpawnable& drawn, int width, int rows, int z) {
    const int lane = longestOpenLane > 0 ? lanes.Overdue(z, longestOpenLane) : -1;
    if (lane < 0) return &drawn;
    const auto closes = [&](const ISpawnable& piece) {
        return OpenLanes::CanClose(PieceMatrix(piece, "Mapper"), lane, width);
    };
    ISpawnable* piece = &drawn;
    for (int redraw = 0; redraw < kRedrawsForOverdueLane && !closes(*piece); ++redraw) {
        ISpawnable* other = Pool().GetSpawnable(rows);
        if (other == nullptr) break;
        piece->Despawn();
        piece = other;
    }
    return piece;
}

int Mapper::DrawOffset(const GridMatrix& matrix, int room, int startZ) {
    if (room == 0) return random.Range(0, 0);
    const int lane = longestOpenLane > 0 ? lanes.Overdue(startZ, longestOpenLane) : -1;
    if (lane >= 0)
        lanes.OffsetsClosing(matrix, startZ, lane, room, longestOpenLane / 2, closingOffsets);
    if (lane < 0 || closingOffsets.empty()) return random.Range(0, room + 1);
    return closingOffsets[static_cast<std::size_t>(
        random.Range(0, static_cast<int>(closingOffsets.size())))];
}

Poolers::IPooling& Mapper::Pool() const {
    if (pooler == nullptr) throw std::logic_error("Mapper: no pooler was set to take pieces from");
    return *pooler;
}

void Mapper::IncreaseChance() {
    chanceToSpawn = std::clamp(chanceToSpawn - chanceDecrementPerSpawn, 0.0f, maxChanceToSpawn);
}

}  // namespace Halbrook::ProcGen::Mappers
