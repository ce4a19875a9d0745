#include "app/run_report.h"

#include "ads/ad_manager.h"
#include "app/json_writer.h"
#include "flow/crusher.h"
#include "flow/death_ui.h"
#include "flow/game_manager.h"
#include "flow/injector.h"
#include "flow/player_elements.h"
#include "platform/audio/recording_audio.h"
#include "platform/core/log.h"
#include "platform/physics/rigid_body.h"
#include "platform/remote/http_remote_settings.h"
#include "platform/runtime/engine.h"
#include "player/dynamic_move_data.h"
#include "player/physics_controller.h"
#include "procgen/proc_gen_injector.h"
#include "score/score_calculator.h"

namespace Halbrook::App {

RunReport::RunReport(Engine& engine, RecordingAudio& audio)
    : engine_(engine), audio_(audio), course_(engine) {
    engine_.AddSceneLoadedHook([this](Scene& scene) { OnSceneLoaded(scene); });
    // Only posted events are kept; other kinds of audio call go unrecorded.
    audio_.SetObserver([this](const AudioCall& call) {
        if (call.kind == AudioCallKind::PostEvent) Add("audio", call.name);
    });
    // Only entries at the Error level are recorded. The returned id is kept so that the destructor
    // can remove this one observer.
    logObserver_ = Log::AddObserver([this](const LogEntry& entry) {
        if (entry.level == LogLevel::Error) Add("log", entry.message);
    });
    AdManager::SetEventObserver([this](const std::string& name) { Add("ad", name); });
}

// These three callbacks capture this, so they are detached before events_ is destroyed; a later
// log error would otherwise be added to a dead report.
RunReport::~RunReport() {
    audio_.SetObserver({});
    Log::RemoveObserver(logObserver_);
    AdManager::SetEventObserver({});
}

// Stamps the event with the engine's frame count at the moment of the call, so events of the same
// frame share a number and keep their call order.
void RunReport::Add(std::string kind, std::string name) {
    events_.push_back({engine_.GetTime().frameCount, std::move(kind), std::move(name)});
}

void RunReport::OnSceneLoaded(Scene& scene) {
    Add("scene", std::to_string(scene.Index()));
    auto* injector = scene.FindComponent<Flow::Injector>();
    if (injector == nullptr || !injector->wiring->gameManager) return;
    // The first level started while the scene was being built, before this hook could listen.
    Add("state", Flow::GameStateName(injector->wiring->gameManager->gameState));
    Flow::DeathUI* deathUI = injector->deathUI;
    injector->wiring->gameManager->AddStateListener(
        [this, deathUI,
         before = injector->wiring->gameManager->gameState](Flow::GameState state) mutable {
            Add("state", Flow::GameStateName(state));
            // A catch says what caused it, as the death screen does.
            if (before == Flow::GameState::Running && state == Flow::GameState::Stopped &&
                deathUI != nullptr && !deathUI->Cause().empty())
                Add("death", deathUI->Cause());
            before = state;
        });
}

// An event of frame 12 with kind scene and name 1 becomes the line "  frame 12: scene 1".
std::string RunReport::Summary() const {
    std::string text;
    for (const Event& event : events_) {
        text +=
            "  frame " + std::to_string(event.frame) + ": " + event.kind + " " + event.name + "\n";
    }
    text += "Played " + std::to_string(engine_.GetTime().frameCount) + " frames headless";
    Scene* scene = engine_.ActiveScene();
    Flow::Injector* injector = scene ? scene->FindComponent<Flow::Injector>() : nullptr;
    // Without a scene, an injector or a game manager, the sentence stops after the frame count.
    if (injector && injector->wiring->gameManager) {
        text += " (seed \"" + injector->randomSeed + "\"): the run is " +
                Flow::GameStateName(injector->wiring->gameManager->gameState) + ", score " +
                std::to_string(injector->wiring->scoreCalculator->GetScore()) + ", high score " +
                std::to_string(injector->wiring->scoreCalculator->GetCurrentHighScore());
    }
    text += ".\n";
    if (remoteSettings_ != nullptr) {
        text += "Remote settings:";
        for (const HttpRemoteSettings::Answer& answer : remoteSettings_->Answers())
            text +=
                std::string(" ") + answer.key + " (" + RemoteValueSourceName(answer.source) + ")";
        text += "\n";
    }
    return text;
}

// Keys appear in the order of these calls, so moving a call changes the text of every report.
std::string RunReport::ToJson() const {
    JsonWriter json;
    json.BeginObject();
    json.Key("frames");
    json.Integer(engine_.GetTime().frameCount);
    Scene* scene = engine_.ActiveScene();
    Flow::Injector* injector = scene ? scene->FindComponent<Flow::Injector>() : nullptr;
    // A game manager stands for a fully wired gameplay scene: the score calculator, player
    // elements, move data and crusher are then used without a test of their own.
    if (injector && injector->wiring->gameManager) {
        const Score::ScoreCalculator& score = *injector->wiring->scoreCalculator;
        PhysicsController& body = *injector->playerElements->physicsController;
        json.Key("seed");
        json.String(injector->randomSeed);
        json.Key("state");
        json.String(Flow::GameStateName(injector->wiring->gameManager->gameState));
        json.Key("score");
        json.Integer(score.GetScore());
        json.Key("exactScore");
        json.Number(score.GetExactScore());
        json.Key("highScore");
        json.Integer(score.GetCurrentHighScore());
        json.Key("stamina");
        json.Number(injector->dMoveData->currentStamina);
        json.Key("player");
        json.BeginObject();
        json.Key("position");
        json.Vector(body.playerTransform->GetTransform().Position());
        json.Key("velocity");
        json.Vector(body.playerRigidBody->Velocity());
        json.EndObject();
        json.Key("crusher");
        json.BeginObject();
        json.Key("position");
        json.Vector(injector->crusher->GetGameObject().GetTransform().Position());
        json.EndObject();
    } else {
        // Outside a run (the main menu) the high score is the stored one.
        json.Key("highScore");
        json.Integer(Score::ScoreCalculator::GetHighScore(engine_.Prefs()));
    }
    json.Key("pieces");
    json.BeginArray();
    // The pieces key is written in either case; without a generator its array stays empty.
    if (injector && injector->wiring->procGenInjector) {
        for (const auto& piece : injector->wiring->procGenInjector->ActivePieces()) {
            json.BeginObject();
            json.Key("template");
            json.String(piece.templateName);
            json.Key("position");
            json.Vector(piece.position);
            json.EndObject();
        }
    }
    json.EndArray();
    json.Key("events");
    json.BeginArray();
    for (const Event& event : events_) {
        json.BeginObject();
        json.Key("frame");
        json.Integer(event.frame);
        json.Key("kind");
        json.String(event.kind);
        json.Key("name");
        json.String(event.name);
        json.EndObject();
    }
    json.EndArray();
    json.Key("course");
    // The key is already written, so WriteJson has to add exactly one value for it.
    course_.WriteJson(json);
    // The key is left out altogether unless ShowRemoteSources was called.
    if (remoteSettings_ != nullptr) {
        json.Key("remoteSettings");
        json.BeginArray();
        for (const HttpRemoteSettings::Answer& answer : remoteSettings_->Answers()) {
            json.BeginObject();
            json.Key("key");
            json.String(answer.key);
            json.Key("source");
            json.String(RemoteValueSourceName(answer.source));
            json.EndObject();
        }
        json.EndArray();
    }
    json.EndObject();
    return json.Text() + "\n";
}

}  // namespace Halbrook::App
