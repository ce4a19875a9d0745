// The shipped bollard row as a skater meets it: the piece loaded as the game loads it, placed on
// the course, and a body of the skater's size rolled at the gap between two bollards at the
// moment of the cycle under test.
#include <gtest/gtest.h>

#include "obstacle_world.h"
#include "platform/content/content_path.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "procgen/elements/grid_data.h"
#include "procgen/elements/grid_matrix_library.h"
#include "procgen/elements/piece_loader.h"
#include "scenes/game_scenes.h"

namespace Halbrook {
namespace {

using ProcGen::Elements::GridData;
using ProcGen::Elements::GridMatrixLibrary;
using ProcGen::Elements::PieceLoader;

// Seconds into the row's cycle at which the skater is let go, two metres short of the row, and
// whether the row stops it: raised for the first 1.5 s, sunk from 1.9 s to 3.4 s.
struct BollardCase {
    const char* label;
    float launchAt;
    bool stopped;
};

class BollardRowTest : public Testing::ObstacleWorld,
                       public ::testing::WithParamInterface<BollardCase> {
  protected:
    // The root cell of the placed row; its bollards stand on z = 10.5, x = 2.5 to 7.5.
    static constexpr Vec3 kCell{2, 0, 10};

    GameObject& PlaceRow() {
        GameObject& model = loader.LoadPiece(scene(), PieceLoader::PiecePath("bollard_row"));
        auto* row = scene().Instantiate(model).GetComponent<GridData>();
        row->Despawn();
        row->Spawn(kCell);
        return row->GetGameObject();
    }

    ComponentRegistry registry = Scenes::MakeComponentRegistry();
    GridMatrixLibrary matrices{ContentPath("grids")};
    PieceLoader loader{registry, matrices, remote};
};

TEST_P(BollardRowTest, StopsTheSkaterRaisedAndLetsItOverSunk) {
    GameObject& row = PlaceRow();
    Frames(static_cast<int>(GetParam().launchAt / kFrame));

    // The skater's size, between the two middle bollards, at 8 m/s.
    RigidBody& skater = Ball("Skater", "Player", {5, 0.5f, 8.5f});
    skater.GetGameObject().GetComponent<SphereCollider>()->radius = 0.5f;
    skater.SetVelocity({0, 0, 8});
    Frames(30);

    const float bollardsY = row.FindChild("Pivot/Bollards")->GetTransform().LocalPosition().y;
    if (GetParam().stopped) {
        EXPECT_LT(skater.GetGameObject().GetTransform().Position().z, 10.5f);
        EXPECT_FLOAT_EQ(bollardsY, 0.0f) << "the bollards should stand raised";
    } else {
        EXPECT_GT(skater.GetGameObject().GetTransform().Position().z, 11.5f);
        EXPECT_FLOAT_EQ(bollardsY, -1.1f) << "the bollards should lie sunk";
    }
}

INSTANTIATE_TEST_SUITE_P(Cycle, BollardRowTest,
                         ::testing::Values(BollardCase{"Raised", 0.2f, true},
                                           BollardCase{"Sunk", 2.0f, false},
                                           BollardCase{"RaisedAgain", 4.0f, true}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace Halbrook
