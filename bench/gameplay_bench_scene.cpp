/*
 * Loads the gameplay scene once, in the constructor, and keeps pointers into it, so the accessors
 * follow those pointers instead of searching the scene on each call.
 */
#include "gameplay_bench_scene.h"

#include "flow/injector.h"
#include "flow/player_elements.h"
#include "platform/core/log.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/game_object.h"
#include "player/physics_controller.h"
#include "procgen/proc_events.h"
#include "scenes/game_scenes.h"

namespace Halbrook::Bench {

GameplayBenchScene::GameplayBenchScene(const std::string& name)
    : registry_(Scenes::MakeComponentRegistry()) {
    Log::SetEcho(false);
    Scenes::RegisterScenes(engine_, registry_, {name});
    // Registration must come first, since the scene is loaded by its registered id.
    engine_.LoadScene(Scenes::kGameplayScene);
    // Both pointers are borrowed from the scene active now; nothing here looks them up again after
    // another load.
    injector_ = engine_.ActiveScene()->FindComponent<Flow::Injector>();
    body_ = injector_->playerElements->physicsController->playerRigidBody;
}

ProcGen::ProcEvents& GameplayBenchScene::Events() {
    return *injector_->wiring->procEvents;
}

float GameplayBenchScene::PlayerZ() const {
    return body_->GetGameObject().GetTransform().Position().z;
}

}  // namespace Halbrook::Bench
