// The obstacle behaviours are known to content by their names, and a template file sets every
// one of their settings and references.
#include <gtest/gtest.h>

#include "obstacle_world.h"
#include "obstacles/bullet_behaviour.h"
#include "obstacles/cannon_behaviour.h"
#include "obstacles/conveyor_behaviour.h"
#include "obstacles/robotic_arm_behaviour.h"
#include "obstacles/sand_behaviour.h"
#include "obstacles/train_behaviour.h"
#include "platform/content/content_loader.h"
#include "platform/prefs/temp_directory.h"
#include "platform/render/particle_system.h"
#include "procgen/elements/grid_data.h"
#include "scenes/game_scenes.h"

namespace Halbrook {
namespace {

using ProcGen::Elements::GridData;
using ProcGen::Elements::Obstacle::TrainBehaviour;

// References in this template are paths from its root, and "." is the root itself, which is how
// each gridData reaches the one GridData at the top. The keys must match the behaviours' field
// names letter for letter, including traingBrakingVFXPivot. What a path yields depends on the
// field: Train/Carriage/Brakes is given twice, once for a particle system and once for the object
// that carries it.
constexpr const char* kObstacles = R"(name: Obstacles
components:
  - type: GridData
    usesProgressiveWeight: false
children:
  - name: Sand
    components:
      - type: SandBehaviour
        gridData: .
        slowdownMultiplier: 4
        decorationSlowdownMultiplier: 0.01
        sandVFX: Sand/Spray
    children:
      - name: Spray
        components:
          - type: ParticleSystem
  - name: Conveyor
    components:
      - type: ConveyorBehaviour
        gridData: .
        speed: 12
        decorationSpeed: 0.5
  - name: Train
    components:
      - type: TrainBehaviour
        gridData: .
        train: Train/Carriage
        trainSpeed: 6
        trainStoppageTime: 1.5
        trainBrakingVFX: Train/Carriage/Brakes
        traingBrakingVFXPivot: Train/Carriage/Brakes
        brakingDistance: 0.4
    children:
      - name: Carriage
        position: [-2, 0, 0]
        children:
          - name: Brakes
            components:
              - type: ParticleSystem
  - name: Cannon
    components:
      - type: CannonBehaviour
        gridData: .
        bulletModel: Bullet
        poolSize: 3
        secondsBetweenShots: 2
        phaseStart: 1.5
  - name: Bullet
    components:
      - type: BulletBehaviour
        speed: 8
        secondsActive: 6
        explosionRadius: 2.5
        explosionKnockback: 900
  - name: Arm
    components:
      - type: RoboticArmBehaviour
        gridData: .
        craneBase: Arm/Base
        craneHook: Arm/Hook
        speed: 90
        pauseTime: 1
        angleAmountCheckpoint: 45
        counterClockwise: true
        angleWhenBrakingStarts: 20
        angleWhenBrakingStops: 40
        brakingVFX: Arm/Hook
    children:
      - name: Base
      - name: Hook
        components:
          - type: ParticleSystem
)";

// Loads the template afresh for each test into the scene that ObstacleWorld has already opened.
// The tests run no frames, so they see the fields just as the loader left them.
class ObstacleContentTest : public Testing::ObstacleWorld {
  protected:
    // Finds a behaviour by its object's path below the root. The path must name an object in the
    // template, because the result of the lookup is used directly. A missing component is reported
    // with the path, so a failure says which entry did not load.
    template <class T>
    T& On(const char* path) {
        T* component = root->FindChild(path)->GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    // Returns the address rather than a copy, so that a test can check that a reference leads to
    // this very particle system and not to an equal one.
    ParticleSystem* Particles(const char* path) {
        return root->FindChild(path)->GetComponent<ParticleSystem>();
    }

    void SetUp() override {
        const std::string file = folder.File("obstacles.yaml");
        // The file has to be written before the load, since the loader is handed only its path.
        Testing::WriteFile(file, kObstacles);
        root = &loader.LoadTemplate(scene(), file);
        grid = root->GetComponent<GridData>();
    }

    // Must stay above the loader: members are built in order of declaration, and the loader is
    // constructed from this registry.
    ComponentRegistry registry = Scenes::MakeComponentRegistry();
    ContentLoader loader{registry};
    Testing::TempDirectory folder;
    GameObject* root = nullptr;
    GridData* grid = nullptr;
};

TEST_F(ObstacleContentTest, TheZonesTakeTheirSettings) {
    const SandBehaviour& sand = On<SandBehaviour>("Sand");
    // Pointers are compared here, so the test passes only if the reference was resolved to the
    // grid of this loaded copy.
    EXPECT_EQ(sand.gridData, grid);
    EXPECT_EQ(sand.slowdownMultiplier, 4.0f);
    // An exact comparison works although 0.01 has no exact binary form: the parsed text must round
    // to the same float as the literal. Values such as 4 and 0.5 are exact anyway.
    EXPECT_EQ(sand.decorationSlowdownMultiplier, 0.01f);
    EXPECT_EQ(sand.sandVFX, Particles("Sand/Spray"));

    const ConveyorBehaviour& conveyor = On<ConveyorBehaviour>("Conveyor");
    EXPECT_EQ(conveyor.gridData, grid);
    EXPECT_EQ(conveyor.speed, 12.0f);
    EXPECT_EQ(conveyor.decorationSpeed, 0.5f);
}

TEST_F(ObstacleContentTest, TheTrainTakesItsSettings) {
    const TrainBehaviour& train = On<TrainBehaviour>("Train");
    EXPECT_EQ(train.gridData, grid);
    // This field holds an object, while trainBrakingVFX below holds a component, so the two need
    // different lookups for their expected values.
    EXPECT_EQ(train.train, root->FindChild("Train/Carriage"));
    EXPECT_EQ(train.trainSpeed, 6.0f);
    EXPECT_EQ(train.trainStoppageTime, 1.5f);
    EXPECT_EQ(train.trainBrakingVFX, Particles("Train/Carriage/Brakes"));
    EXPECT_EQ(train.traingBrakingVFXPivot, root->FindChild("Train/Carriage/Brakes"));
    EXPECT_EQ(train.brakingDistance, 0.4f);
}

TEST_F(ObstacleContentTest, TheCannonAndItsBulletTakeTheirSettings) {
    const CannonBehaviour& cannon = On<CannonBehaviour>("Cannon");
    const BulletBehaviour& bullet = On<BulletBehaviour>("Bullet");
    EXPECT_EQ(cannon.gridData, grid);
    // The cannon stands before the bullet in the template, so this reference points forward. It
    // can be filled in only once the later object and its BulletBehaviour exist, which rules out
    // resolving references while reading from top to bottom.
    EXPECT_EQ(cannon.bulletModel, &bullet);
    EXPECT_EQ(cannon.poolSize, 3);
    EXPECT_EQ(cannon.secondsBetweenShots, 2.0f);
    EXPECT_EQ(cannon.phaseStart, 1.5f);
    EXPECT_EQ(bullet.speed, 8.0f);
    EXPECT_EQ(bullet.secondsActive, 6.0f);
    EXPECT_EQ(bullet.explosionRadius, 2.5f);
    EXPECT_EQ(bullet.explosionKnockback, 900.0f);
}

TEST_F(ObstacleContentTest, TheArmTakesItsSettings) {
    const RoboticArmBehaviour& arm = On<RoboticArmBehaviour>("Arm");
    EXPECT_EQ(arm.gridData, grid);
    EXPECT_EQ(arm.craneBase, root->FindChild("Arm/Base"));
    EXPECT_EQ(arm.craneHook, root->FindChild("Arm/Hook"));
    EXPECT_EQ(arm.speed, 90.0f);
    EXPECT_EQ(arm.pauseTime, 1.0f);
    EXPECT_EQ(arm.angleAmountCheckpoint, 45.0f);
    EXPECT_TRUE(arm.counterClockwise);
    EXPECT_EQ(arm.angleWhenBrakingStarts, 20.0f);
    EXPECT_EQ(arm.angleWhenBrakingStops, 40.0f);
    // Arm/Hook serves two fields: craneHook takes the object and brakingVFX takes the particle
    // system on it.
    EXPECT_EQ(arm.brakingVFX, Particles("Arm/Hook"));
}

}  // namespace
}  // namespace Halbrook
