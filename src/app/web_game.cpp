/*
 * Sets up the game on a browser page, plays it and describes its current standing as JSON. The
 * constructor builds storage, preferences, front end and session, each on the ones before it. Play
 * then runs the session's loop on that front end, while StateJson reads the same session's engine
 * and input.
 */
#include "app/web_game.h"

#include "app/game_session.h"
#include "app/json_writer.h"
#include "app/session_input.h"
#include "flow/game_manager.h"
#include "flow/injector.h"
#include "flow/player_elements.h"
#include "platform/content/content_path.h"
#include "platform/content/sound_bank_loader.h"
#include "platform/runtime/game_loop.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "player/physics_controller.h"
#include "score/score_calculator.h"

namespace Halbrook::App {

// Keeps a reference to the options, which must therefore outlive this object. The session takes
// the front end's audio and the preferences, so it is the last member: built after them and
// destroyed before them.
WebGame::WebGame(const Options& options)
    : options_(options),
      prefs_(storage_),
      frontEnd_(std::make_unique<Web::WebFrontEnd>(
          SoundBankLoader::Load(ContentPath("sound_bank.yaml").string()))),
      session_(std::make_unique<GameSession>(options, frontEnd_->Audio(), prefs_)) {}

// Defined here because the header only forward-declares GameSession, and unique_ptr needs the
// complete type to delete it.
WebGame::~WebGame() = default;

int WebGame::Play() {
    const std::unique_ptr<SessionInput> input = SessionInput::Open(options_);
    if (!input) return 2;
    const int exitCode = session_->Play(*frontEnd_, *input, GameLoop::kNoFrameLimit);
    // The page is left only when the game itself asked to quit, not when the session ended for
    // another reason.
    if (session_->GetEngine().QuitRequested()) frontEnd_->LeavePage();
    return exitCode;
}

std::string WebGame::StateJson() const {
    JsonWriter json;
    json.BeginObject();
    Scene* scene = session_->GetEngine().ActiveScene();
    json.Key("scene");
    // -1 stands for no active scene.
    json.Integer(scene ? scene->Index() : -1);
    json.Key("frames");
    json.Integer(session_->GetEngine().GetTime().frameCount);
    json.Key("tilt");
    json.Vector(frontEnd_->LastTilt());
    const InputState& input = session_->GetEngine().GetInput();
    // The screen's safe-area insets in game pixels (the screen is 1920 high): left, top, right,
    // bottom.
    json.Key("safeArea");
    json.BeginArray();
    for (const float inset :
         {input.safeArea.left, input.safeArea.top, input.safeArea.right, input.safeArea.bottom}) {
        json.Number(inset);
    }
    json.EndArray();
    // Each button that takes taps, by object name, its centre as fractions of the canvas from
    // the top-left corner (where a finger would tap it).
    json.Key("buttons");
    // The object is written even when empty, so a reader finds the key in either case.
    json.BeginObject();
    // The sizes divide the coordinates below, so a screen without a size lists no buttons.
    if (scene && input.screenWidth > 0 && input.screenHeight > 0) {
        for (const Button* button : scene->ActiveAndEnabled<Button>()) {
            if (!button->interactable) continue;
            const Vec2 centre = button->ScreenPosition();
            json.Key(button->GetGameObject().Name());
            json.BeginArray();
            json.Number(centre.x / static_cast<float>(input.screenWidth));
            // Button positions count up from the bottom, the page's fractions down from the top:
            // on a screen 1920 high, a centre at y = 480 gives 1 - 0.25 = 0.75.
            json.Number(1.0f - centre.y / static_cast<float>(input.screenHeight));
            json.EndArray();
        }
    }
    json.EndObject();
    Flow::Injector* injector = scene ? scene->FindComponent<Flow::Injector>() : nullptr;
    // The run's keys are present only with a game manager, so a reader must expect them to be
    // missing in other scenes.
    if (injector && injector->wiring->gameManager) {
        json.Key("state");
        json.String(Flow::GameStateName(injector->wiring->gameManager->gameState));
        json.Key("score");
        json.Integer(injector->wiring->scoreCalculator->GetScore());
        json.Key("highScore");
        json.Integer(injector->wiring->scoreCalculator->GetCurrentHighScore());
        json.Key("player");
        json.Vector(injector->playerElements->physicsController->playerTransform->GetTransform()
                        .Position());
    }
    json.EndObject();
    return json.Text();
}

}  // namespace Halbrook::App
