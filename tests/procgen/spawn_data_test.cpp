/*
 * Loads pieces by name into SpawnData's template lists and checks their order, their identity and
 * the errors raised. A case fills the name lists, calls LoadTemplates with the registry and the
 * scene, then reads the templates directly or through the properties. That order matters: a
 * property whose list has names throws if nothing has been loaded yet.
 */
#include "procgen/spawn_data.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/content/component_registry.h"
#include "platform/content/content_error.h"
#include "platform/content/platform_components.h"
#include "procgen/catalogue_fixture.h"
#include "procgen/elements/element_components.h"

namespace {

using Halbrook::ContentError;
using Halbrook::ProcGen::Elements::ISpawnable;

class SpawnDataTest : public Halbrook::ProcGen::Testing::CatalogueTest {
  protected:
    // Both groups of component types are registered before any case runs, since LoadTemplates is
    // given this registry to load the pieces with.
    SpawnDataTest() {
        Halbrook::RegisterPlatformComponents(registry);
        Halbrook::ProcGen::Elements::RegisterElementComponents(registry);
    }

    // The message of the error that loading the catalogue raises.
    std::string LoadError() {
        // Only a ContentError is turned into text; another exception escapes and fails the test.
        // "no error" holds none of the fragments searched for, so a load that wrongly succeeds
        // fails too.
        try {
            spawnData->LoadTemplates(registry, *scene);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "no error";
    }

    Halbrook::ComponentRegistry registry;
};

TEST_F(SpawnDataTest, LoadsTheNamedPiecesAsDormantTemplatesInListOrder) {
    spawnData->pickupPieces = {"coin"};
    spawnData->obstaclePieces = {"med_wall", "small_wall"};
    spawnData->pathPieces = {"path_plain"};
    spawnData->backdropPieces = {"backdrop_trees", "backdrop_wall"};

    spawnData->LoadTemplates(registry, *scene);

    ASSERT_EQ(spawnData->templates->obstacles.size(), 2u);
    // The lists name pieces as med_wall, while the loaded object carries its own name, medWall.
    EXPECT_EQ(spawnData->templates->obstacles[0]->GetGameObject().Name(), "medWall");
    EXPECT_EQ(spawnData->templates->obstacles[1]->GetGameObject().Name(), "smallWall");
    EXPECT_TRUE(spawnData->templates->obstacles[0]->GetGameObject().IsTemplate());
    // Comparing addresses shows that the list points at the scene's own template, not at a second
    // copy.
    EXPECT_EQ(scene->FindTemplate("smallWall"),
              &spawnData->templates->obstacles[1]->GetGameObject());
    ASSERT_EQ(spawnData->templates->backdrops.size(), 2u);
    EXPECT_EQ(spawnData->templates->backdrops[1]->GetGameObject().Name(), "backdropWall");
    ASSERT_EQ(spawnData->templates->paths.size(), 1u);
    EXPECT_EQ(spawnData->templates->paths[0]->GetConcreteDimensions().y, 20.0f);
    ASSERT_EQ(spawnData->templates->pickups.size(), 1u);
    // Templates are dormant: none is among the scene's live components.
    EXPECT_TRUE(scene->FindComponents<Halbrook::ProcGen::Elements::GridData>().empty());
}

TEST_F(SpawnDataTest, ThePropertiesHandOutCopiesOfTheLists) {
    spawnData->obstaclePieces = {"small_wall", "large_wall"};
    spawnData->LoadTemplates(registry, *scene);

    std::vector<ISpawnable*> obstacles = spawnData->Obstacles();
    ASSERT_EQ(obstacles.size(), 2u);
    EXPECT_EQ(obstacles[0], spawnData->templates->obstacles[0]);
    EXPECT_EQ(obstacles[1], spawnData->templates->obstacles[1]);
    // Emptying the returned vector must leave SpawnData's list alone. Just the pointers are
    // copied, so both lists refer to the same templates.
    obstacles.clear();

    EXPECT_EQ(spawnData->Obstacles().size(), 2u);
    EXPECT_TRUE(spawnData->Paths().empty());
}

TEST_F(SpawnDataTest, APieceOfTheWrongKindNamesItsFileAndList) {
    // A valid piece comes first, so the error has to single out the second entry.
    spawnData->pathPieces = {"path_plain", "backdrop_trees"};

    const std::string error = LoadError();

    EXPECT_NE(error.find("backdrop_trees.yaml"), std::string::npos) << error;
    EXPECT_NE(error.find("SpawnData.pathPieces"), std::string::npos) << error;
    EXPECT_NE(error.find("no Path"), std::string::npos) << error;
}

TEST_F(SpawnDataTest, AnUnknownPieceNamesItsFile) {
    spawnData->obstaclePieces = {"no_such_piece"};

    const std::string error = LoadError();

    EXPECT_NE(error.find("no_such_piece.yaml"), std::string::npos) << error;
}

TEST_F(SpawnDataTest, NamedPiecesMustBeLoadedBeforeTheyAreAskedFor) {
    // Without names an unloaded list is simply empty. Once a name is set, asking before loading
    // throws, so a forgotten load can't pass for an empty list.
    EXPECT_TRUE(spawnData->Obstacles().empty());

    spawnData->pickupPieces = {"coin"};

    EXPECT_THROW(spawnData->Pickups(), std::logic_error);
}

}  // namespace
