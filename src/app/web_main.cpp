// halbrook.js: the game on a browser page. The page passes its query as the command line
// (?seed=abc is --seed abc) and reaches the game through the functions below, which the link
// exports (cmake/web.cmake). With --headless (the page's ?replay=...) it plays a replay without
// drawing, on a fresh preference store, and writes the report as the native game does.
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/headless_game.h"
#include "app/web_game.h"
#include "platform/content/content_error.h"
#include "platform/core/escaped_text.h"
#include "platform/desktop/display_error.h"
#include "platform/prefs/memory_prefs.h"

namespace {

Halbrook::App::WebGame* game = nullptr;
// Kept for the page until it asks again.
std::string answer;

}  // namespace

extern "C" {

// How the game stands, as JSON (see WebGame::StateJson); "{}" before it has started.
const char* halbrook_state() {
    answer = game ? game->StateJson() : "{}";
    return answer.c_str();
}

void halbrook_calibrate_tilt() {
    if (game) game->CalibrateTilt();
}

void halbrook_set_drag_steering(int dragging) {
    if (game) game->SetDragSteering(dragging != 0);
}

// Text the player typed into the page's text input over the field on the object named.
void halbrook_type_text(const char* objectName, const char* text) {
    if (game) game->TypeText(objectName, text);
}
}

int main(int argc, char** argv) {
    using namespace Halbrook::App;
    int exitCode = 0;
    const std::optional<Options> options = OptionsOfMain(argc, argv, exitCode);
    if (!options) return exitCode;
    if (options->headless) {
        Halbrook::MemoryPrefs prefs;
        return RunHeadless(*options, prefs);
    }
    std::unique_ptr<WebGame> session;
    try {
        session = std::make_unique<WebGame>(*options);
    } catch (const Halbrook::Desktop::DisplayError& error) {
        std::cerr << "halbrook: " << Halbrook::EscapeControls(error.what()) << '\n';
        return 2;
    } catch (const Halbrook::ContentError& error) {
        std::cerr << "halbrook: " << Halbrook::EscapeControls(error.what()) << '\n';
        return 2;
    }
    game = session.get();
    exitCode = session->Play();
    game = nullptr;
    return exitCode;
}
