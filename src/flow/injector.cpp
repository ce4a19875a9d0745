#include "flow/injector.h"

#include "flow/crusher.h"
#include "flow/game_manager.h"
#include "flow/input_injector.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "player/const_move_data.h"
#include "player/dynamic_move_data.h"
#include "player/events/move_events.h"
#include "player/physics_controller.h"
#include "player/player_elements.h"
#include "score/score_calculator.h"
#include "score/score_ui.h"

namespace Halbrook::Flow {

Injector::Injector() = default;
Injector::~Injector() = default;

// A copy carries the scene settings only: the wiring belongs to the scene it was made in.
Injector::Injector(const Injector& other)
    : ComponentOf<Injector>(other),
      constMoveData(other.constMoveData),
      dMoveData(other.dMoveData),
      scoreUI(other.scoreUI),
      playerElements(other.playerElements),
      crusher(other.crusher),
      randomSeed(other.randomSeed) {}

void Injector::BindAll() {
    Engine& engine = GetEngine();
    moveEvents = std::make_unique<Player::Events::MoveEvents>(*dMoveData);
    scoreCalculator = std::make_unique<Score::ScoreCalculator>(*moveEvents, engine.Prefs());
    scoreCalculator->Subscribe(*scoreUI);
    gameManager =
        std::make_unique<GameManager>(*playerElements, *crusher, *scoreCalculator, engine);
    moveEvents->Subscribe(*gameManager);

    if (randomSeed.empty()) {
        randomSeed = std::to_string(engine.GetRandom().Seed());
    } else {
        gameManager->SetRandomSeed(randomSeed);
    }

    GameObject& player = playerElements->physicsController->GetGameObject();
    crusher->Bind(*gameManager, player, *scoreCalculator);
    InputInjector{*constMoveData, *dMoveData, *moveEvents, *playerElements, *crusher};
    gameManager->StartLevel();
}

void Injector::Start() {
    Camera* camera = Camera::Main(GetScene());
    GameObject* listener = nullptr;
    if (camera && camera->GetGameObject().ChildCount() > 0) {
        listener = &camera->GetGameObject().Child(0);
    }
    GetEngine().Audio().PostEvent(playAliveEvent, listener);
}

void Injector::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("constMoveData", constMoveData);
    visitor.Ref("dMoveData", dMoveData);
    visitor.Ref("scoreUI", scoreUI);
    visitor.Ref("playerElements", playerElements);
    visitor.Ref("crusher", crusher);
    visitor.Field("randomSeed", randomSeed);
}

}  // namespace Halbrook::Flow
