#include "app/web_game.h"

#include "app/game_session.h"
#include "app/json_writer.h"
#include "app/session_input.h"
#include "flow/game_manager.h"
#include "flow/injector.h"
#include "flow/player_elements.h"
#include "menus/main_menu.h"
#include "platform/content/content_path.h"
#include "platform/content/sound_bank_loader.h"
#include "platform/runtime/game_loop.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/web/device_detail.h"
#include "player/physics_controller.h"
#include "presentation/hit_jolt.h"
#include "score/score_calculator.h"

namespace Halbrook::App {
namespace {

// The detail level chosen for this device, stored at its first start unless the player has
// chosen one.
IPrefs& WithDeviceDetail(IPrefs& prefs) {
    if (!prefs.HasKey(MainMenu::shadowStateKey))
        prefs.SetInt(MainMenu::shadowStateKey, Web::DeviceDetailLevel());
    return prefs;
}

}  // namespace

WebGame::WebGame(const Options& options)
    : options_(options),
      prefs_(storage_),
      frontEnd_(std::make_unique<Web::WebFrontEnd>(
          SoundBankLoader::Load(ContentPath("sound_bank.yaml").string()))),
      session_(
          std::make_unique<GameSession>(options, frontEnd_->Audio(), WithDeviceDetail(prefs_))) {}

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
    json.BeginObject();
    if (scene && input.screenWidth > 0 && input.screenHeight > 0) {
        for (const Button* button : scene->ActiveAndEnabled<Button>()) {
            if (!button->interactable) continue;
            const Vec2 centre = button->ScreenPosition();
            json.Key(button->GetGameObject().Name());
            json.BeginArray();
            json.Number(centre.x / static_cast<float>(input.screenWidth));
            json.Number(1.0f - centre.y / static_cast<float>(input.screenHeight));
            json.EndArray();
        }
    }
    json.EndObject();
    // Each input field shown, by object name: its rectangle as fractions of the canvas from
    // the top-left corner (left, top, width, height) and its text, where the page lays its own
    // text input over it.
    json.Key("fields");
    json.BeginObject();
    if (scene && input.screenWidth > 0 && input.screenHeight > 0) {
        const float width = static_cast<float>(input.screenWidth);
        const float height = static_cast<float>(input.screenHeight);
        for (const InputField* field : scene->ActiveAndEnabled<InputField>()) {
            const Vec2 centre = field->ScreenPosition();
            json.Key(field->GetGameObject().Name());
            json.BeginObject();
            json.Key("rect");
            json.BeginArray();
            json.Number((centre.x - field->size.x / 2.0f) / width);
            json.Number(1.0f - (centre.y + field->size.y / 2.0f) / height);
            json.Number(field->size.x / width);
            json.Number(field->size.y / height);
            json.EndArray();
            json.Key("text");
            json.String(field->text);
            json.EndObject();
        }
    }
    json.EndObject();
    json.Key("calibration");
    json.String(TiltCalibrationStatusName(frontEnd_->Calibration().GetStatus()));
    json.Key("tiltLevel");
    json.Number(frontEnd_->TiltLevel());
    json.Key("pixelRatio");
    json.Number(static_cast<float>(frontEnd_->PixelRatio()));
    json.Key("contextLost");
    json.Bool(frontEnd_->ContextLost());
    // How bright a hit's white flash is now (0 without one): the page's vibration follows it.
    const Player::Presentation::HitJolt* jolt =
        scene ? scene->FindComponent<Player::Presentation::HitJolt>() : nullptr;
    json.Key("hitFlash");
    json.Number(jolt && jolt->flash && jolt->flash->IsVisible() ? jolt->flash->color.a : 0.0f);
    Flow::Injector* injector = scene ? scene->FindComponent<Flow::Injector>() : nullptr;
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
