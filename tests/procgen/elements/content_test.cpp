// Every grid and piece shipped in content/ loads and keeps the rules the generator and the
// course rely on. New files are picked up without touching this test.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "element_test_support.h"
#include "obstacles/bullet_behaviour.h"
#include "obstacles/cannon_behaviour.h"
#include "platform/content/content_error.h"
#include "platform/content/content_loader.h"
#include "platform/content/content_path.h"
#include "platform/physics/collider.h"
#include "platform/prefs/temp_directory.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/spinner.h"
#include "platform/scene/scene.h"
#include "procgen/course_progress.h"
#include "procgen/elements/coin.h"
#include "procgen/elements/grid_data.h"
#include "procgen/elements/grid_matrix_library.h"
#include "procgen/elements/piece_loader.h"
#include "scenes/game_scenes.h"

namespace Halbrook::ProcGen::Elements {
namespace {

constexpr int kCourseColumns = 10;

std::vector<std::string> Stems(const std::string& folder, const std::string& extension) {
    std::vector<std::string> stems;
    for (const auto& entry : std::filesystem::directory_iterator(ContentPath(folder))) {
        if (entry.path().extension() == extension) stems.push_back(entry.path().stem().string());
    }
    std::sort(stems.begin(), stems.end());
    return stems;
}

std::string StemName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

void ExpectInvariants(const GridMatrix& matrix, const std::string& what) {
    ASSERT_TRUE(matrix.obstacleMatrix.has_value()) << what;
    ASSERT_EQ(static_cast<int>(matrix.obstacleMatrix->size()), matrix.height) << what;
    int roots = 0;
    for (int z = 0; z < matrix.height; ++z) {
        ASSERT_EQ(static_cast<int>((*matrix.obstacleMatrix)[z].nodes.size()), matrix.width)
            << what << " row " << z;
        for (int x = 0; x < matrix.width; ++x) {
            const GridNode& node = matrix.GetNode(z, x);
            if (node.objectRoot) {
                ++roots;
                EXPECT_EQ(x, matrix.objectRootX) << what;
                EXPECT_EQ(z, matrix.objectRootZ) << what;
            }
            // A coin in a blocked cell could never be reached.
            if (node.occupiedState == NodeOccupiedState::Blocked) {
                EXPECT_EQ(node.riskState, NodeRiskState::None) << what << " " << z << "," << x;
            }
        }
    }
    EXPECT_EQ(roots, 1) << what;
    EXPECT_EQ(matrix.ObjectRoot(), &matrix.GetNode(matrix.objectRootZ, matrix.objectRootX)) << what;
    EXPECT_GE(matrix.concreteObjectWidth, 1) << what;
    EXPECT_GE(matrix.concreteObjectHeight, 1) << what;
    EXPECT_LE(matrix.objectRootX + matrix.concreteObjectWidth, matrix.width) << what;
    EXPECT_LE(matrix.objectRootZ + matrix.concreteObjectHeight, matrix.height) << what;
}

class ShippedGridTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedGridTest, LoadsAndKeepsTheInvariantsFlippedOrNot) {
    GridMatrixLibrary library(ContentPath("grids"));
    GridMatrix& matrix = library.Get(GetParam());
    ExpectInvariants(matrix, GetParam());
    if (matrix.isFlippableHorizontally) {
        const GridMatrix& flipped = *matrix.FlippedMatrix();
        ExpectInvariants(flipped, GetParam() + " flipped");
        EXPECT_EQ(flipped.objectRootX,
                  matrix.width - matrix.concreteObjectWidth - matrix.objectRootX);
    }
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedGridTest, ::testing::ValuesIn(Stems("grids", ".grid")),
                         StemName);

class ShippedPieceTest : public Testing::PieceWorld,
                         public ::testing::WithParamInterface<std::string> {
  protected:
    GameObject& Load() {
        return loader.LoadPiece(scene(), ContentPath("pieces/" + GetParam() + ".yaml"));
    }
    // The piece's solid colliders carrying the tag.
    static std::vector<Collider*> Solid(GameObject& piece, const std::string& tag) {
        std::vector<Collider*> found;
        for (Collider* collider : piece.GetComponentsInChildren<Collider>()) {
            if (!collider->isTrigger && collider->GetGameObject().CompareTag(tag)) {
                found.push_back(collider);
            }
        }
        return found;
    }
    // A live copy placed at a cell of the course in the given orientation.
    GridData& Place(GameObject& model, Orientation orientation, Vec3 cell) {
        auto* copy = scene().Instantiate(model).GetComponent<GridData>();
        copy->Despawn();
        copy->SetOrientation(orientation);
        copy->Spawn(cell);
        return *copy;
    }
    void CheckObstacle(GameObject& model, GridData& data);
    void CheckBackdrop(GameObject& model, GridData& data);

    GridMatrixLibrary matrices{ContentPath("grids")};
    // The game's own registry: pieces carry the obstacle behaviours too.
    ComponentRegistry gameRegistry = Scenes::MakeComponentRegistry();
    PieceLoader loader{gameRegistry, matrices, remote};
};

void ShippedPieceTest::CheckObstacle(GameObject& model, GridData& data) {
    const GridMatrix& matrix = *data.gridMatrix;
    // A footprint as wide as the course always takes column 0; a narrower one shifts.
    EXPECT_LE(matrix.concreteObjectWidth, kCourseColumns);
    // Something on the course: a solid part that stops the skater, or a zone that acts on it.
    bool zone = false;
    for (Collider* collider : model.GetComponentsInChildren<Collider>())
        zone = zone || collider->isTrigger;
    ASSERT_TRUE(zone || !Solid(model, "Obstacle").empty())
        << "neither a solid collider tagged Obstacle nor a trigger volume";
    // A cannon's bullet is a template of its own, handed over when the piece loads: never a
    // part of the piece, whose every copy would carry it along.
    // The cannons of one piece share the one template their file names.
    std::set<BulletBehaviour*> bulletModels;
    for (CannonBehaviour* cannon : model.GetComponentsInChildren<CannonBehaviour>()) {
        EXPECT_NE(cannon->bulletModel, nullptr) << cannon->GetGameObject().Name();
        bulletModels.insert(cannon->bulletModel);
    }
    EXPECT_LE(bulletModels.size(), 1u);
    EXPECT_TRUE(model.GetComponentsInChildren<BulletBehaviour>().empty());
    // In either orientation the solid parts stand on the footprint the matrix gives.
    for (Orientation orientation : {Orientation::RIGHT, Orientation::LEFT}) {
        GridData& placed = Place(model, orientation, {3, 0, 20});
        for (Collider* collider : Solid(placed.GetGameObject(), "Obstacle")) {
            const Vec3 at = collider->GetGameObject().GetTransform().Position();
            EXPECT_GT(at.x, 3.0f);
            EXPECT_LT(at.x, 3.0f + static_cast<float>(matrix.concreteObjectWidth));
            EXPECT_GT(at.z, 20.0f);
            EXPECT_LT(at.z, 20.0f + static_cast<float>(matrix.concreteObjectHeight));
        }
    }
}

void ShippedPieceTest::CheckBackdrop(GameObject& model, GridData& data) {
    const GridMatrix& matrix = *data.gridMatrix;
    EXPECT_EQ(matrix.width, kCourseColumns);
    ASSERT_TRUE(matrix.isFlippableHorizontally);
    // The mirrored piece of a pair stands one row further on and must still fit the batch.
    EXPECT_LT(matrix.objectRootZ, matrix.concreteObjectHeight - 1);
    ASSERT_FALSE(Solid(model, "Wall").empty()) << "no solid collider tagged Wall";
    // A pair as the backdrop chain lays it out: one on each side, outside the course.
    const int leftRoot = matrix.objectRootX;
    const int rightRoot = data.gridMatrix->FlippedMatrix()->objectRootX;
    GridData& first = Place(model, Orientation::RIGHT, {static_cast<float>(leftRoot), 0, 0});
    GridData& second = Place(model, Orientation::LEFT, {static_cast<float>(rightRoot), 0, 1});
    for (Collider* wall : Solid(first.GetGameObject(), "Wall"))
        EXPECT_LT(wall->GetGameObject().GetTransform().Position().x, 0.0f);
    for (Collider* wall : Solid(second.GetGameObject(), "Wall"))
        EXPECT_GT(wall->GetGameObject().GetTransform().Position().x, 10.0f);
}

TEST_P(ShippedPieceTest, LoadsAndFitsTheGeneratorAndTheCourse) {
    GameObject& model = Load();
    GridData& data = *model.GetComponent<GridData>();
    const GridMatrix& matrix = *data.gridMatrix;
    const std::string kind = data.TypeName();
    EXPECT_FALSE(model.GetComponentsInChildren<MeshRenderer>().empty()) << "nothing to see";
    EXPECT_EQ(data.orientation, Orientation::RIGHT);
    if (matrix.isFlippableHorizontally) {
        EXPECT_NE(data.rotationPivot, nullptr);
    }

    if (kind == "Path") {
        // No score calculator reaches path templates, yet their weights are read.
        EXPECT_FALSE(data.usesProgressiveWeight);
        EXPECT_GE(data.GetWeight(), 1);
    }
    if (kind == "Path") {
        EXPECT_EQ(matrix.width, kCourseColumns);
        EXPECT_LT(matrix.objectRootZ, matrix.concreteObjectHeight);
        EXPECT_EQ(matrix.height, matrix.concreteObjectHeight) << "segments must meet end to end";
        bool solid = false;
        for (Collider* collider : model.GetComponentsInChildren<Collider>())
            solid = solid || !collider->isTrigger;
        EXPECT_TRUE(solid) << "a path must carry the player";
    } else if (kind == "Backdrop") {
        CheckBackdrop(model, data);
    } else if (kind == "Coin") {
        // The coin mapper asks for pickups of one row.
        EXPECT_LE(matrix.concreteObjectHeight, 1);
        auto* trigger = model.GetComponent<Collider>();
        ASSERT_NE(trigger, nullptr) << "the coin hears the player through its own trigger";
        EXPECT_TRUE(trigger->isTrigger);
        EXPECT_NE(model.GetComponentInChildren<Halbrook::Spinner>(), nullptr);
    } else {
        ASSERT_EQ(kind, "GridData") << "a kind of piece this test does not know";
        CheckObstacle(model, data);
    }
    // Fixed or following the zones, every piece has its turn somewhere on the course.
    CourseProgress progress(*scoreCalculator);
    data.Bind(progress);
    SpawnWeight best = 0;
    for (int metres : {1, 201, 501, 1001, 2001}) {
        progress.SetBatchStart(metres);
        best = std::max(best, data.GetWeight());
    }
    EXPECT_GE(best, 1) << "never chosen at any score";
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedPieceTest, ::testing::ValuesIn(Stems("pieces", ".yaml")),
                         StemName);

// Risk only rises on the way to the wall: every cell is at most as risky as its neighbour one
// step nearer the footprint.
TEST(ShippedWallTest, RiskGrowsTowardsTheWall) {
    GridMatrixLibrary library(ContentPath("grids"));
    for (const char* name : {"small_wall", "med_wall", "large_wall"}) {
        const GridMatrix& m = library.Get(name);
        const int left = m.objectRootX;
        const int right = m.objectRootX + m.concreteObjectWidth - 1;
        const int near = m.objectRootZ;
        const int far = m.objectRootZ + m.concreteObjectHeight - 1;
        for (int z = 0; z < m.height; ++z) {
            for (int x = 0; x < m.width; ++x) {
                const int stepX = x < left ? 1 : (x > right ? -1 : 0);
                const int stepZ = z < near ? 1 : (z > far ? -1 : 0);
                if (stepX == 0 && stepZ == 0) continue;
                const GridNode& closer = m.GetNode(z + stepZ, x + stepX);
                if (closer.occupiedState == NodeOccupiedState::Blocked) continue;
                EXPECT_LE(m.GetNode(z, x).riskState, closer.riskState)
                    << name << " " << z << "," << x;
            }
        }
        EXPECT_EQ(m.GetNode(near, left - 1).riskState, NodeRiskState::Critical) << name;
    }
}

// The templates that pieces name by file (a cannon's bullet) load on their own.
class ShippedTemplateTest : public Testing::PieceWorld,
                            public ::testing::WithParamInterface<std::string> {};

TEST_P(ShippedTemplateTest, Loads) {
    const ComponentRegistry gameRegistry = Scenes::MakeComponentRegistry();
    GameObject& loaded =
        ContentLoader(gameRegistry).LoadTemplate(scene(), PieceLoader::TemplatePath(GetParam()));
    EXPECT_FALSE(loaded.GetComponentsInChildren<MeshRenderer>().empty()) << "nothing to see";
}

TEST_F(ShippedTemplateTest, APieceNamingNoTemplateIsRefusedAtTheField) {
    Halbrook::Testing::TempDirectory directory;
    const auto file = directory.Path() / "dud_cannon.yaml";
    std::ofstream(file) << "name: dudCannon\ncomponents:\n  - type: GridData\n"
                           "    gridMatrix: small_wall\n    rotationPivot: .\n"
                           "  - type: CannonBehaviour\n    bulletTemplate: no_such_bullet\n";
    GridMatrixLibrary matrices{ContentPath("grids")};
    const ComponentRegistry gameRegistry = Scenes::MakeComponentRegistry();
    const PieceLoader loader{gameRegistry, matrices, remote};
    try {
        loader.LoadPiece(scene(), file);
        FAIL() << "loaded";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("dud_cannon.yaml:7:"), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("no_such_bullet"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedTemplateTest,
                         ::testing::ValuesIn(Stems("templates", ".yaml")), StemName);

TEST(ShippedCatalogueTest, HasTheThreeWallsTaggedAsObstacles) {
    const std::vector<std::string> pieces = Stems("pieces", ".yaml");
    for (const char* name : {"small_wall", "med_wall", "large_wall"})
        EXPECT_NE(std::find(pieces.begin(), pieces.end(), name), pieces.end()) << name;
}

}  // namespace
}  // namespace Halbrook::ProcGen::Elements
