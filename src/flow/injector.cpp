#include "flow/injector.h"

#include "ads/ad_manager.h"
#include "flow/camera_listener.h"
#include "flow/crusher.h"
#include "flow/death_controller.h"
#include "flow/death_ui.h"
#include "flow/game_manager.h"
#include "flow/i_game_manager_user.h"
#include "flow/input_injector.h"
#include "flow/music_director.h"
#include "flow/pause_ui.h"
#include "flow/player_elements.h"
#include "flow/tutorial.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"
#include "player/const_move_data.h"
#include "player/dynamic_move_data.h"
#include "player/events/move_events.h"
#include "player/physics_controller.h"
#include "presentation/zone_look.h"
#include "procgen/proc_events.h"
#include "procgen/proc_gen_injector.h"
#include "procgen/spawn_data.h"
#include "score/score_calculator.h"
#include "score/score_popup.h"
#include "score/score_ui.h"
#include "shared/required_reference.h"

namespace Halbrook::Flow {

Injector::Injector() = default;
Injector::Injector(const Injector& other) = default;
Injector::~Injector() = default;

void Injector::BindAll() {
    Engine& engine = GetEngine();
    auto& [moveEvents, procEvents, scoreCalculator, procGenInjector, deathController, gameManager] =
        *wiring;
    moveEvents = std::make_unique<Player::Events::MoveEvents>(*dMoveData);
    // The course hears each movement first: it is generated before the score and the run
    // state follow the movement.
    procEvents = std::make_unique<ProcGen::ProcEvents>(*moveEvents);
    scoreCalculator = std::make_unique<Score::ScoreCalculator>(*moveEvents, engine.Prefs());
    scoreCalculator->Subscribe(*scoreUI);
    if (scorePopup != nullptr) scoreCalculator->Subscribe(*scorePopup);
    if (musicDirector != nullptr) scoreCalculator->Subscribe(*musicDirector);
    if (zoneLook != nullptr) {
        scoreCalculator->Subscribe(*zoneLook);
        zoneLook->Follow(*scoreCalculator);
    }
    procGenInjector = std::make_unique<ProcGenInjector>(
        RequiredReference(spawnData, kTypeName, "spawnData"), *procEvents, *scoreCalculator);
    procGenInjector->BindAll();
    deathController = std::make_unique<DeathController>(
        *scoreCalculator, RequiredReference(deathUI, kTypeName, "deathUI"),
        RequiredReference(adManager, kTypeName, "adManager"));
    gameManager =
        std::make_unique<GameManager>(*playerElements, *deathController, *crusher, *procEvents,
                                      *scoreCalculator, *procGenInjector, engine);
    moveEvents->Subscribe(*gameManager);

    // A run without a seed of its own takes the generator's number as its seed text, and is
    // seeded from that text as any other: the seed a report notes plays the same run again.
    if (randomSeed.empty()) randomSeed = std::to_string(engine.GetRandom().Seed());
    gameManager->SetRandomSeed(randomSeed);

    GameObject& player = playerElements->physicsController->GetGameObject();
    crusher->Bind(*gameManager, player, *scoreCalculator);
    if (optionsController != nullptr) optionsController->SetGameManager(*gameManager);
    if (pauseUI != nullptr) pauseUI->Bind(*gameManager);
    InputInjector{*constMoveData,  *dMoveData, *moveEvents,
                  *playerElements, *crusher,   RequiredReference(tutorial, kTypeName, "tutorial")};
    gameManager->StartLevel();
}

void Injector::Start() {
    PostOnCameraListener(GetScene(), playAliveEvent);
}

void Injector::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("constMoveData", constMoveData);
    visitor.Ref("dMoveData", dMoveData);
    visitor.Ref("spawnData", spawnData);
    visitor.Ref("scoreUI", scoreUI);
    visitor.Ref("scorePopup", scorePopup);
    visitor.Ref("zoneLook", zoneLook);
    visitor.Ref("deathUI", deathUI);
    visitor.Ref("playerElements", playerElements);
    visitor.Ref("crusher", crusher);
    visitor.Ref("adManager", adManager);
    visitor.Ref("tutorial", tutorial);
    visitor.Ref("optionsController", optionsController);
    visitor.Ref("pauseUI", pauseUI);
    visitor.Ref("musicDirector", musicDirector);
    visitor.Field("randomSeed", randomSeed);
}

Injector::Wiring::Wiring() = default;
// Members go in reverse order of declaration, so the game manager is destroyed before the objects
// it was given references to, and moveEvents last.
Injector::Wiring::~Wiring() = default;

}  // namespace Halbrook::Flow
