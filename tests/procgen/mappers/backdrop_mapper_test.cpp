/*
 * Lays batches with a BackdropMapper over a pool of fakes and reads back the roots, orientations
 * and height requests. A pair costs two requests: the first piece stands RIGHT in column 0, its
 * partner LEFT one row further at the other edge, and a request answered with null ends the batch.
 */
#include "procgen/mappers/backdrop_mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "procgen/mappers/fake_piece.h"
#include "procgen/mappers/map_reading.h"
#include "procgen/poolers/scripted_draws.h"
#include "procgen/poolers/test_matrix.h"

namespace Halbrook::ProcGen::Mappers {
namespace {

using Elements::Orientation;
using Testing::Cell;
using Testing::FakePiece;
using Testing::RootCells;

// 10 wide and 4 long, rooted on the lowest-x edge with a footprint 2 wide: mirrored, its root
// stands in column 10 - 2 - 0 = 8.
class BackdropMapperTest : public ::testing::Test {
  protected:
    // The pool keeps raw pointers into `pieces`, so the vector gets its full size before an
    // address is taken; a second call would leave the earlier pointers dangling.
    void Stock(int count) {
        pieces = std::vector<FakePiece>(count, FakePiece(*matrix));
        for (FakePiece& piece : pieces)
            pool.pieces.push_back(&piece);
        mapper.SetPooler(pool);
    }

    std::unique_ptr<Elements::GridMatrix> matrix = Testing::MakePlainMatrix(
        10, 4, {.concreteWidth = 2, .concreteHeight = 4, .flippable = true});
    std::vector<FakePiece> pieces;
    Testing::FakePool pool{{}};
    Testing::ScriptedDraws draws;
    BackdropMapper mapper{draws};
};

TEST_F(BackdropMapperTest, PairsStandOnOppositeEdgesTheMirroredOneARowFurther) {
    Stock(20);

    const NodeMap map = mapper.GetNodeMap(10, 40);

    std::vector<Cell> expected;
    for (int sum = 0; sum < 40; sum += 4) {
        expected.push_back({sum, 0});
        expected.push_back({sum + 1, 8});
    }
    EXPECT_EQ(RootCells(map), expected);
    // The batch ends with the pair at rows 36 and 37.
    EXPECT_EQ(map[36][0].GetSpawnable(), &pieces[18]);
    EXPECT_EQ(map[37][8].GetSpawnable(), &pieces[19]);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].orientation, i % 2 == 0 ? Orientation::RIGHT : Orientation::LEFT);
    }
    EXPECT_EQ(pool.asked.size(), 20u);
    // Both pieces of the last pair are asked for with the 4 rows left from row 36, although the
    // mirrored one stands at 37 and so reaches one row past the batch.
    EXPECT_EQ(pool.asked[18], 4);
    EXPECT_EQ(pool.asked[19], 4);
    EXPECT_TRUE(draws.journal.empty());
}

TEST_F(BackdropMapperTest, ASingleFreeCopyEndsTheBatchAfterItsFirstPiece) {
    Stock(1);
    // Starts LEFT so that the check below shows the mapper setting RIGHT itself.
    pieces[0].orientation = Orientation::LEFT;

    const NodeMap map = mapper.GetNodeMap(10, 40);

    EXPECT_EQ(RootCells(map), (std::vector<Cell>{Cell{0, 0}}));
    EXPECT_EQ(pieces[0].orientation, Orientation::RIGHT);
    EXPECT_EQ(pool.asked, (std::vector<int>{40, 40}));
}

}  // namespace
}  // namespace Halbrook::ProcGen::Mappers
