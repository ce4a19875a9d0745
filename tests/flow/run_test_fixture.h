// A gameplay scene cut down to what the run flow touches: the player body with its movement
// sampler and both input readers, the movement indicator group, and the crusher, wired to a real
// movement broadcast, score calculator and game manager.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "flow/crusher.h"
#include "flow/death_controller.h"
#include "flow/game_manager.h"
#include "flow/player_elements.h"
#include "platform/audio/recording_audio.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/runtime/engine.h"
#include "player/const_move_data.h"
#include "player/dynamic_move_data.h"
#include "player/events/move_events.h"
#include "player/input/curve_calculator.h"
#include "player/physics_controller.h"
#include "player/raw_acc_input.h"
#include "player/raw_touch_input.h"
#include "procgen/proc_events.h"
#include "procgen/proc_gen_injector.h"
#include "procgen/spawn_data.h"
#include "run_scene_parts.h"
#include "score/score_calculator.h"

namespace Halbrook::Flow::Testing {

// Base of the run and death tests. After SetUp the whole scene is wired but no level has started:
// the manager is in Stopped until a test calls StartLevel. Values that SetUp reads, such as
// `adSettings` and the contents of `prefs`, must be set before it runs.
class RunTest : public ::testing::Test {
  protected:
    static constexpr Vec3 kPlayerStart{0.0f, 0.5f, 0.0f};
    static constexpr Vec3 kCrusherStart{0.0f, 1.5f, -10.0f};
    static constexpr float kFrame = 0.1f;

    void SetUp() override {
        Log::Clear();
        // Stands in for the main menu, which Quit loads by index 0. It can stay empty, as the
        // tests only look at which scene is active.
        engine.RegisterScene(0, [](Scene&) {});
        engine.RegisterScene(1, [](Scene&) {});
        engine.LoadScene(1);
        Scene& scene = *engine.ActiveScene();

        playerObject = &scene.CreateObject("Player");
        playerObject->SetTag("Player");
        body = playerObject->AddComponent<RigidBody>();
        // There is no floor in this scene, so with gravity the player would sink between frames
        // and the exact position checks would fail.
        body->useGravity = false;
        playerObject->AddComponent<SphereCollider>();
        constMoveData = playerObject->AddComponent<ConstMoveData>();
        constMoveData->playerStartPosition = kPlayerStart;
        constMoveData->accelerationFunctionModifier = 1.0f;
        dMoveData = playerObject->AddComponent<DynamicMoveData>();
        physicsController = playerObject->AddComponent<PhysicsController>();
        physicsController->constMoveData = constMoveData;
        physicsController->playerRigidBody = body;
        physicsController->playerTransform = playerObject;
        // The two components refer to each other, so both must exist before either reference is
        // set.
        physicsController->Bind(*dMoveData);
        dMoveData->physicsController = physicsController;
        curveCalculator = playerObject->AddComponent<Player::Input::CurveCalculator>();
        curveCalculator->Bind(*constMoveData, *dMoveData, *physicsController);
        accInput = playerObject->AddComponent<RawAccInput>();
        accInput->curveCalculator = curveCalculator;
        touchInput = playerObject->AddComponent<RawTouchInput>();
        movementUI = &scene.CreateObject("MovementUI");
        elements = playerObject->AddComponent<PlayerElements>();
        elements->playerTransform = playerObject;
        elements->physicsController = physicsController;
        elements->accInput = accInput;
        elements->touchInput = touchInput;
        elements->curveCalculator = curveCalculator;
        elements->movementUIComponents = movementUI;

        GameObject& crusherObject = scene.CreateObject("Crusher");
        crusherObject.GetTransform().SetPosition(kCrusherStart);
        auto* volume = crusherObject.AddComponent<BoxCollider>();
        volume->isTrigger = true;
        volume->size = {10.0f, 4.0f, 1.0f};
        crusher = crusherObject.AddComponent<Crusher>();
        crusher->speedController.difficultyValues = {1.0f, 3.0f, 5.0f, 7.0f, 9.0f};
        crusher->catchUpSpeed = 20.0f;
        crusher->catchUpDistance = 30.0f;
        crusher->reviveDistanceOffset = 5.0f;
        // A level start puts the crusher back here, so it matches the position the object was
        // given above.
        crusher->startingPosition = kCrusherStart;

        // The order follows the references: the broadcast reads the move data, and the objects
        // after it are built on the broadcast and on one another.
        moveEvents = std::make_unique<Player::Events::MoveEvents>(*dMoveData);
        procEvents = std::make_unique<ProcGen::ProcEvents>(*moveEvents);
        scoreCalculator = std::make_unique<Score::ScoreCalculator>(*moveEvents, prefs);
        // An empty catalogue: the run flow resets and rewires a course that has no pieces.
        auto* spawnData = scene.CreateObject("Catalogue").AddComponent<SpawnData>();
        spawnData->pickupPoolSize = 0;
        procGenInjector =
            std::make_unique<ProcGenInjector>(*spawnData, *procEvents, *scoreCalculator);
        procGenInjector->BindAll();
        listener = &BuildListener(scene);
        // The failure rate and video length are taken from `adSettings` at this point; a later
        // change to the settings does not reach the network.
        ads = BuildAds(scene, adSettings);
        death = BuildDeathScreen(scene);
        // Takes the screen and the ad manager by reference, so both are built first.
        deathController =
            std::make_unique<DeathController>(*scoreCalculator, *death.deathUI, *ads.adManager);
        gameManager =
            std::make_unique<GameManager>(*elements, *deathController, *crusher, *procEvents,
                                          *scoreCalculator, *procGenInjector, engine);
        // Without this subscription no movement would reach the manager, and a level would stay in
        // Start.
        moveEvents->Subscribe(*gameManager);
        // The manager is built with the crusher and the crusher needs the manager, so this half of
        // the circle is closed afterwards.
        crusher->Bind(*gameManager, *playerObject, *scoreCalculator);
        gameManager->AddStateListener([this](GameState state) { states.push_back(state); });
    }

    // A test that provokes an error on purpose must clear the log before it ends. The message is
    // only put together when the check fails, so Front is not called on an empty log.
    void TearDown() override { EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front(); }

    void Frame() { engine.Frame(kFrame); }
    // The sampler reports the new position in the next frame.
    void MovePlayerTo(Vec3 position) {
        // Sets the player down at the place at once. The frame that follows carries the change
        // through the sampler, so score and state are up to date on return.
        playerObject->GetTransform().SetPosition(position);
        Frame();
    }
    Vec3 CrusherPosition() const { return crusher->GetGameObject().GetTransform().Position(); }
    void PlaceCrusher(Vec3 position) {
        crusher->GetGameObject().GetTransform().SetPosition(position);
    }
    // How far the crusher travels in one frame.
    float CrusherStep() {
        const float before = CrusherPosition().z;
        Frame();
        return CrusherPosition().z - before;
    }
    // Whether the tilt reader passes this frame's tilt on.
    bool TiltIsRead() {
        // The new tilt differs from the stored one by 0.25, so the two can only be equal
        // afterwards if the reader has passed it on. With 0 stored, 0.25 is sent, and a reader
        // that is switched off leaves the 0. Each call costs one frame.
        const float tilt = curveCalculator->curveData.RawAccelerationVector.x + 0.25f;
        engine.GetInput().acceleration = {tilt, 0.0f, 0.0f};
        Frame();
        return curveCalculator->curveData.RawAccelerationVector.x == tilt;
    }

    // These services are declared before the engine, which keeps pointers to them, so that they
    // are destroyed after it.
    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    RecordingAudio audio;
    Engine engine{EngineServices{&audio, &prefs, &remote}};

    // The plain pointers lead to objects owned by the scene that SetUp loads. They must not be
    // used once another scene has been loaded.
    GameObject* playerObject = nullptr;
    RigidBody* body = nullptr;
    ConstMoveData* constMoveData = nullptr;
    DynamicMoveData* dMoveData = nullptr;
    PhysicsController* physicsController = nullptr;
    Player::Input::CurveCalculator* curveCalculator = nullptr;
    RawAccInput* accInput = nullptr;
    RawTouchInput* touchInput = nullptr;
    GameObject* movementUI = nullptr;
    PlayerElements* elements = nullptr;
    Crusher* crusher = nullptr;

    // The fixture owns these objects itself. Members are destroyed in reverse order, so each goes
    // before the ones it was built on, the manager first.
    std::unique_ptr<Player::Events::MoveEvents> moveEvents;
    std::unique_ptr<ProcGen::ProcEvents> procEvents;
    std::unique_ptr<Score::ScoreCalculator> scoreCalculator;
    std::unique_ptr<ProcGenInjector> procGenInjector;
    AdSettings adSettings;
    GameObject* listener = nullptr;
    AdParts ads;
    DeathScreenParts death;
    std::unique_ptr<DeathController> deathController;
    std::unique_ptr<GameManager> gameManager;
    // The states announced since SetUp, oldest first and with repeats kept.
    std::vector<GameState> states;
};

}  // namespace Halbrook::Flow::Testing
