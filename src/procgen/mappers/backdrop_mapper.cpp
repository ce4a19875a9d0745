/*
 * Fills a blank map with pairs of pieces from the pool, marking only each piece's root cell. Each
 * request passes the rows still left.
 */
#include "procgen/mappers/backdrop_mapper.h"

#include "procgen/elements/grid_matrix.h"
#include "procgen/elements/i_spawnable.h"
#include "procgen/mappers/piece_matrix.h"
#include "procgen/poolers/i_pooling.h"

namespace Halbrook::ProcGen::Mappers {

using Elements::GridMatrix;
using Elements::ISpawnable;
using Elements::Orientation;

NodeMap BackdropMapper::GetNodeMap(int width, int height) {
    NodeMap map = GetBlankMap(width, height);
    int sum = 0;
    while (sum < height) {
        ISpawnable* authored = Pool().GetSpawnable(height - sum);
        if (authored == nullptr) break;
        // The orientation is set before the matrix is fetched, because the matrix depends on it.
        authored->SetOrientation(Orientation::RIGHT);
        const GridMatrix& a = PieceMatrix(*authored, "BackdropMapper");
        map.At(sum + a.objectRootZ, a.objectRootX) =
            MapperNode(a.GetNode(a.objectRootZ, a.objectRootX), authored);

        ISpawnable* mirrored = Pool().GetSpawnable(height - sum);
        // The authored piece is already in the map, so a batch can end with half a pair.
        if (mirrored == nullptr) break;
        mirrored->SetOrientation(Orientation::LEFT);
        const GridMatrix& b = PieceMatrix(*mirrored, "BackdropMapper");
        // One row further on than its partner; the backdrop spawner takes that row back off the
        // end of the batch.
        map.At(sum + b.objectRootZ + 1, b.objectRootX) =
            MapperNode(b.GetNode(b.objectRootZ, b.objectRootX), mirrored);

        // Only the authored piece's height counts: if it is 4, the next pair starts at row 4.
        sum += a.height;
    }
    return map;
}

}  // namespace Halbrook::ProcGen::Mappers
