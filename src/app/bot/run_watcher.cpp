#include "app/bot/run_watcher.h"

#include <algorithm>

#include "flow/death_ui.h"
#include "flow/game_manager.h"
#include "flow/injector.h"
#include "flow/player_elements.h"
#include "platform/physics/rigid_body.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "player/const_move_data.h"
#include "player/dynamic_move_data.h"
#include "player/physics_controller.h"
#include "score/score_calculator.h"

namespace Halbrook::App {
namespace {

// Below this share of the bar the stamina is low.
constexpr float kLowStamina = 0.25f;
// Below this height (metres) the skater has fallen through the course.
constexpr float kFloorGone = -5.0f;

}  // namespace

FrontEnd::State RunWatcher::Poll() {
    if (result_.caught) return framesAfterCatch_-- > 0 ? inner_.Poll() : State::Closed;
    const State state = inner_.Poll();
    if (state == State::Running) Watch();
    return result_.caught && framesAfterCatch_ == 0 ? State::Closed : state;
}

void RunWatcher::Watch() {
    Scene* scene = engine_.ActiveScene();
    auto* injector = scene ? scene->FindComponent<Flow::Injector>() : nullptr;
    if (injector == nullptr || !injector->wiring->gameManager) return;
    const Flow::GameState state = injector->wiring->gameManager->gameState;
    const Score::ScoreCalculator& score = *injector->wiring->scoreCalculator;
    if (state == Flow::GameState::Stopped && runningFrames_ > 0) {
        result_.caught = true;
        if (injector->deathUI != nullptr) result_.cause = injector->deathUI->Cause();
        return;
    }
    if (state != Flow::GameState::Running) return;
    PhysicsController& body = *injector->playerElements->physicsController;
    const Vec3 position = body.playerTransform->GetTransform().Position();
    // Through the floor, the skater falls for ever and nothing catches it: the run is over.
    if (position.y < kFloorGone) {
        result_.caught = true;
        result_.cause = kFell;
        return;
    }
    ++runningFrames_;
    if (injector->dMoveData->currentStamina < ConstMoveData::maxStamina * kLowStamina) {
        ++lowFrames_;
    }
    result_.seconds = static_cast<double>(runningFrames_) * engine_.GetTime().deltaTime;
    result_.distance = std::max(result_.distance, static_cast<double>(position.z));
    result_.score = score.GetScore();
    result_.coinScore =
        std::max(0.0, score.GetExactScore() - result_.distance * score.scorePerMeterMultiplier);
    result_.lowStaminaShare = static_cast<double>(lowFrames_) / static_cast<double>(runningFrames_);
}

}  // namespace Halbrook::App
