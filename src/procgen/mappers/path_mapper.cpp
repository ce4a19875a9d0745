/*
 * Lays pieces from row 0 onward, each starting at the row after the previous piece's matrix, until
 * the rows are used up or the pool returns nothing.
 */
#include "procgen/mappers/path_mapper.h"

#include "procgen/elements/grid_matrix.h"
#include "procgen/elements/i_spawnable.h"
#include "procgen/mappers/piece_matrix.h"
#include "procgen/poolers/i_pooling.h"

namespace Halbrook::ProcGen::Mappers {

NodeMap PathMapper::GetNodeMap(int width, int height) {
    NodeMap map = GetBlankMap(width, height);
    int sum = 0;
    while (sum < height) {
        Elements::ISpawnable* piece = Pool().GetSpawnable(height - sum);
        if (piece == nullptr) break;
        const Elements::GridMatrix& m = PieceMatrix(*piece, "PathMapper");
        map.At(sum + m.objectRootZ, m.objectRootX) =
            MapperNode(m.GetNode(m.objectRootZ, m.objectRootX), piece);
        // PieceMatrix has checked that the root row lies from 0 to height - 1, so height is at
        // least 1 and the loop moves on.
        sum += m.height;
    }
    return map;
}

}  // namespace Halbrook::ProcGen::Mappers
