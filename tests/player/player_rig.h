// The player's movement components in a scene of their own, wired as the input wiring does:
// a player body without gravity, the movement data, both calculators, both raw readers and an
// orthographic camera looking straight down on a 1000 x 1000 pixel screen, so that 100 pixels
// are one metre, screen x runs along world x and screen y along world z.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/quat.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "player/const_move_data.h"
#include "player/dynamic_move_data.h"
#include "player/events/move_events.h"
#include "player/input/curve_calculator.h"
#include "player/input/fling_calculator.h"
#include "player/input_switch.h"
#include "player/physics_controller.h"
#include "player/raw_acc_input.h"
#include "player/raw_touch_input.h"
#include "player/recording_listener.h"

namespace Halbrook::Testing {

// Bit-for-bit equality, where the 1e-10 rule of Vec3's == would hide a rounding.
inline void ExpectExactly(Vec3 actual, Vec3 expected) {
    EXPECT_EQ(actual.x, expected.x) << "actual " << actual << ", expected " << expected;
    EXPECT_EQ(actual.y, expected.y) << "actual " << actual << ", expected " << expected;
    EXPECT_EQ(actual.z, expected.z) << "actual " << actual << ", expected " << expected;
}

class PlayerRigTest : public ::testing::Test {
  protected:
    static constexpr int kScene = 1;
    static constexpr float kFrame = 1.0f / 60.0f;
    const Vec3 startPosition{0.0f, 0.5f, 0.0f};

    void SetUp() override {
        Log::Clear();
        InputState& input = engine.GetInput();
        input.screenWidth = 1000;
        input.screenHeight = 1000;
        engine.RegisterScene(kScene, [this](Scene& scene) { Build(scene); });
        engine.LoadScene(kScene);
        // As a level start does: the player stands at the start, the sampler takes it as its
        // reference, and the first frame fills the stamina bar.
        controller->ResetPlayer();
        Frame();
    }

    void Build(Scene& scene) {
        GameObject& player = scene.CreateObject("Player");
        player.SetTag("Player");
        body = player.AddComponent<RigidBody>();
        body->useGravity = false;
        player.AddComponent<SphereCollider>();
        controller = player.AddComponent<PhysicsController>();

        GameObject& movement = scene.CreateObject("Movement");
        constants = movement.AddComponent<ConstMoveData>();
        constants->flingForce = 2.0f;
        constants->staminaPerFling = 10.0f;
        constants->staminaRegenPerSecond = 30.0f;
        constants->vectorStaminaCost = 1.0f;
        constants->vectorComprassionFactor = 10.0f;
        constants->curveForce = 3.0f;
        constants->accelerationDeadzone = 0.2f;
        constants->accelerationFunctionModifier = 2.0f;
        constants->minVelocityForCurve = 1.0f;
        constants->playerStartPosition = startPosition;
        moveData = movement.AddComponent<DynamicMoveData>();
        fling = movement.AddComponent<Player::Input::FlingCalculator>();
        curve = movement.AddComponent<Player::Input::CurveCalculator>();
        touch = movement.AddComponent<RawTouchInput>();
        tilt = movement.AddComponent<RawAccInput>();
        inputSwitch = movement.AddComponent<InputSwitch>();

        controller->constMoveData = constants;
        controller->playerRigidBody = body;
        controller->playerTransform = &player;
        moveData->physicsController = controller;
        touch->flingCalculator = fling;
        tilt->curveCalculator = curve;
        inputSwitch->rawTouchInput = touch;
        inputSwitch->rawAccInput = tilt;

        moveEvents = std::make_unique<Player::Events::MoveEvents>(*moveData);
        fling->Bind(*constants, *moveData, *controller);
        curve->Bind(*constants, *moveData, *controller);
        controller->Bind(*moveData);

        GameObject& cameraObject = scene.CreateObject("Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition({0.0f, 20.0f, 0.0f});
        cameraObject.GetTransform().SetRotation(Quat::Euler(90.0f, 0.0f, 0.0f));
        camera = cameraObject.AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5.0f;
    }

    // One frame with the input set up for it; what holds for one frame is cleared afterwards.
    void Frame(float dt = kFrame) {
        engine.Frame(dt);
        engine.GetInput().ClearFrameEvents();
    }

    // Stops fixed steps and frame time, so the body stays exactly as the test puts it.
    void FreezeTime() { engine.GetTime().timeScale = 0.0f; }

    // Declared before the engine, so that it outlives the scene's components.
    std::unique_ptr<Player::Events::MoveEvents> moveEvents;
    Engine engine{EngineServices{}};
    std::vector<std::string> journal;

    RigidBody* body = nullptr;
    PhysicsController* controller = nullptr;
    ConstMoveData* constants = nullptr;
    DynamicMoveData* moveData = nullptr;
    Player::Input::FlingCalculator* fling = nullptr;
    Player::Input::CurveCalculator* curve = nullptr;
    RawTouchInput* touch = nullptr;
    RawAccInput* tilt = nullptr;
    InputSwitch* inputSwitch = nullptr;
    Camera* camera = nullptr;
};

}  // namespace Halbrook::Testing
