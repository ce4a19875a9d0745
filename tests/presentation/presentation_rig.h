// The player's presentation in a scene of its own, wired by the game's own input wiring: a
// player body without gravity carrying the animation, particle and sound components, the
// movement data and both calculators, a crusher to stop at, the gameplay camera following the
// player, the movement indicators under one group, and the tutorial that the wiring also feeds.
// The raw readers are left out: tests drive the calculators as the readers would. Audio goes to
// a recording backend, the tutorial's stage to an in-memory store.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flow/crusher.h"
#include "flow/input_injector.h"
#include "flow/player_elements.h"
#include "flow/tutorial.h"
#include "platform/audio/recording_audio.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigid_body.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "player/const_move_data.h"
#include "player/dynamic_move_data.h"
#include "player/events/move_events.h"
#include "player/input/curve_calculator.h"
#include "player/input/fling_calculator.h"
#include "player/physics_controller.h"
#include "presentation/animation_manager.h"
#include "presentation/arrow_ui.h"
#include "presentation/cam_behaviour.h"
#include "presentation/particles.h"
#include "presentation/sfx.h"
#include "presentation/stamina_ui.h"
#include "presentation/tilt_arrow_ui.h"
#include "presentation/touch_drag_ui.h"

namespace Halbrook::Testing {

// Keeps what the player's body struck, and where the player was at that moment.
class CollisionRecorder : public ComponentOf<CollisionRecorder> {
  public:
    static constexpr const char* kTypeName = "CollisionRecorder";
    void OnCollisionEnter(const Collision& collision) override {
        collisions.push_back(collision);
        playerPositions.push_back(GetGameObject().GetTransform().Position());
    }
    std::vector<Collision> collisions;
    std::vector<Vec3> playerPositions;
};

class PresentationRigTest : public ::testing::Test {
  protected:
    static constexpr int kScene = 1;
    static constexpr Vec3 kPlayerStart{0.0f, 0.5f, 0.0f};
    static constexpr Vec3 kCrusherStart{0.0f, 1.5f, -10.0f};
    static constexpr Vec3 kCameraStart{2.0f, 14.0f, -9.0f};
    // Binary fractions, so that blends count down to exactly 0.
    static constexpr float kFrame = 0.125f;

    void SetUp() override {
        Log::Clear();
        engine.GetInput().screenWidth = screenHeight * 9 / 16;
        engine.GetInput().screenHeight = screenHeight;
        engine.RegisterScene(kScene, [this](Scene& scene) { Build(scene); });
        engine.LoadScene(kScene);
        controller->ResetPlayer();
        // Every set-up step (offsets, hidden indicators, a full stamina bar) runs here.
        Frame();
        audio.Clear();
    }

    void TearDown() override {
        if (expectCleanLog) {
            EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
        }
    }

    void Build(Scene& scene) {
        BuildPlayer(scene);
        BuildMovement(scene);
        crusher = &scene.CreateObject("Crusher");
        crusher->GetTransform().SetPosition(kCrusherStart);
        crusherWall = crusher->AddComponent<Flow::Crusher>();
        GameObject& cameraObject = scene.CreateObject("MainCamera");
        cameraObject.SetTag("MainCamera");
        cameraObject.GetTransform().SetPosition(kCameraStart);
        cameraObject.AddComponent<Camera>();
        cam = cameraObject.AddComponent<Player::Presentation::CamBehaviour>();
        cam->followChangeDistance = 6.0f;
        BuildIndicators(scene);
        BuildTutorial(scene);
        Wire();
    }

    void BuildPlayer(Scene& scene) {
        player = &scene.CreateObject("Player");
        player->SetTag("Player");
        player->GetTransform().SetPosition(kPlayerStart);
        body = player->AddComponent<RigidBody>();
        body->useGravity = false;
        player->AddComponent<SphereCollider>();
        controller = player->AddComponent<PhysicsController>();
        controller->playerRigidBody = body;
        controller->playerTransform = player;
        animator = scene.CreateObject("Skater", player).AddComponent<Animator>();
        animation = player->AddComponent<Player::Presentation::AnimationManager>();
        animation->animator = animator;
        particles = player->AddComponent<Player::Presentation::Particles>();
        particles->skateSparks =
            scene.CreateObject("SkateSparks", player).AddComponent<ParticleSystem>();
        hitRoot = &scene.CreateObject("HitVFX");
        particles->hitVFXRoot = hitRoot;
        particles->shockwaveVFX = AddBurst(scene, "Shockwave");
        particles->sparksVFX = AddBurst(scene, "Sparks");
        sfx = player->AddComponent<Player::Presentation::SFX>();
    }

    ParticleSystem* AddBurst(Scene& scene, const char* name) {
        auto* effect = scene.CreateObject(name, hitRoot).AddComponent<ParticleSystem>();
        effect->playOnAwake = false;
        return effect;
    }

    // Stamina 100, 10 per fling, 1 per metre, compression 10: a full bar flings at most 9 m.
    void BuildMovement(Scene& scene) {
        GameObject& movement = scene.CreateObject("Movement");
        constants = movement.AddComponent<ConstMoveData>();
        constants->flingForce = 1.0f;
        constants->staminaPerFling = 10.0f;
        constants->vectorStaminaCost = 1.0f;
        constants->vectorComprassionFactor = 10.0f;
        constants->curveForce = 1.0f;
        constants->accelerationDeadzone = 0.2f;
        constants->accelerationFunctionModifier = 2.0f;
        constants->minVelocityForCurve = 1.0f;
        constants->playerStartPosition = kPlayerStart;
        moveData = movement.AddComponent<DynamicMoveData>();
        moveData->physicsController = controller;
        controller->constMoveData = constants;
        fling = movement.AddComponent<Player::Input::FlingCalculator>();
        curve = movement.AddComponent<Player::Input::CurveCalculator>();
    }

    void BuildIndicators(Scene& scene) {
        GameObject& group = scene.CreateObject("MovementIndicators");
        arrow = scene.CreateObject("FlingArrow", &group).AddComponent<ArrowUI>();
        arrow->lineRenderer = arrow->GetGameObject().AddComponent<LineRenderer>();
        arrow->visualModStep = 0.5f;
        arrow->visualModLimit = 1.0f;
        stamina = scene.CreateObject("StaminaBar", &group).AddComponent<StaminaUI>();
        stamina->slider = stamina->GetGameObject().AddComponent<Slider>();
        touchDrag = group.AddComponent<Player::Presentation::TouchDragUI>();
        touchDrag->touchStart = scene.CreateObject("TouchStart", &group).AddComponent<Image>();
        touchDrag->touchEnd = scene.CreateObject("TouchEnd", &group).AddComponent<Image>();
        // Anchored at the bottom-left corner, the markers' offsets are their screen pixels.
        touchDrag->touchStart->anchor = {0.0f, 0.0f};
        touchDrag->touchEnd->anchor = {0.0f, 0.0f};
        touchDrag->constMoveData = constants;
        touchDrag->visualModifier = 20.0f;
        tiltArrows = group.AddComponent<TiltArrowUI>();
        tiltArrows->leftArrow = scene.CreateObject("TiltLeft", &group).AddComponent<Image>();
        tiltArrows->leftArrow->materialColor = {0.2f, 0.6f, 1.0f, 0.8f};
        tiltArrows->rightArrow = scene.CreateObject("TiltRight", &group).AddComponent<Image>();
        tiltArrows->rightArrow->materialColor = {1.0f, 0.0f, 0.0f, 1.0f};
    }

    void BuildTutorial(Scene& scene) {
        tutorial = scene.CreateObject("Tutorial").AddComponent<Flow::Tutorial>();
        tutorial->MovementTutorialAnimation =
            &scene.CreateObject("MovementTutorialAnimation", &tutorial->GetGameObject());
        tutorial->CurveTutorialAnimation =
            &scene.CreateObject("CurveTutorialAnimation", &tutorial->GetGameObject());
    }

    // The parts go into the player's holder, and the game's input wiring connects them.
    void Wire() {
        auto& parts = *player->AddComponent<PlayerElements>();
        parts.playerTransform = player;
        parts.physicsController = controller;
        parts.animationManager = animation;
        parts.arrowUI = arrow;
        parts.camBehaviour = cam;
        parts.particles = particles;
        parts.sfx = sfx;
        parts.staminaUI = stamina;
        parts.touchDragUI = touchDrag;
        parts.flingCalculator = fling;
        parts.curveCalculator = curve;
        parts.tiltArrowUI = tiltArrows;
        moveEvents = std::make_unique<Player::Events::MoveEvents>(*moveData);
        Flow::InputInjector{*constants, *moveData, *moveEvents, parts, *crusherWall, *tutorial};
    }

    void Frame(float dt = kFrame) { engine.Frame(dt); }
    void FreezeTime() { engine.GetTime().timeScale = 0.0f; }

    // A gesture as the touch reader makes it: start, one hold sample, and the release.
    void Swipe(Vec3 from, Vec3 to, Vec3 rawVector) {
        fling->StartFlingCalculation(from);
        fling->UpdateRawVector(rawVector, to);
        fling->ApplyFling();
    }
    void Tilt(float x) { curve->UpdateRawAccelerationVector({x, 0.0f, 0.0f}); }

    // Sends the player at 6 m/s into a box tagged `tag` 3 m ahead, until it strikes (or a
    // second has passed); what it struck is in the returned recorder.
    CollisionRecorder& RunIntoBox(const std::string& tag) {
        GameObject& box = engine.ActiveScene()->CreateObject("Box");
        box.SetTag(tag);
        box.GetTransform().SetPosition({0.0f, 0.5f, 3.0f});
        box.AddComponent<BoxCollider>()->size = {4.0f, 2.0f, 1.0f};
        auto* recorder = player->AddComponent<CollisionRecorder>();
        body->SetVelocity({0.0f, 0.0f, 6.0f});
        for (int i = 0; i < 8 && recorder->collisions.empty(); ++i)
            Frame();
        EXPECT_FALSE(recorder->collisions.empty()) << "the player never reached the box";
        return *recorder;
    }

    int screenHeight = 1920;
    bool expectCleanLog = true;

    // Declared before the engine, so that they outlive the scene's components.
    std::unique_ptr<Player::Events::MoveEvents> moveEvents;
    RecordingAudio audio;
    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    Engine engine{EngineServices{&audio, &prefs, &remote}};

    GameObject* player = nullptr;
    RigidBody* body = nullptr;
    PhysicsController* controller = nullptr;
    Animator* animator = nullptr;
    GameObject* hitRoot = nullptr;
    GameObject* crusher = nullptr;
    Flow::Crusher* crusherWall = nullptr;
    Flow::Tutorial* tutorial = nullptr;
    ConstMoveData* constants = nullptr;
    DynamicMoveData* moveData = nullptr;
    Player::Input::FlingCalculator* fling = nullptr;
    Player::Input::CurveCalculator* curve = nullptr;
    Player::Presentation::AnimationManager* animation = nullptr;
    Player::Presentation::Particles* particles = nullptr;
    Player::Presentation::SFX* sfx = nullptr;
    Player::Presentation::CamBehaviour* cam = nullptr;
    Player::Presentation::TouchDragUI* touchDrag = nullptr;
    ArrowUI* arrow = nullptr;
    StaminaUI* stamina = nullptr;
    TiltArrowUI* tiltArrows = nullptr;
};

}  // namespace Halbrook::Testing
