// The game on a browser page: the web front end and its OpenAL sound, the preferences in the
// page's local storage, then the game's start-up and frame loop on it, as in a window. The page
// reads how the game stands, for its tests and its menu.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "app/command_line.h"
#include "platform/prefs/text_store_prefs.h"
#include "platform/web/local_storage.h"
#include "platform/web/web_front_end.h"

namespace Halbrook::App {

class GameSession;

class WebGame {
  public:
    explicit WebGame(const Options& options);
    ~WebGame();

    // Plays until the game asks to quit, then leaves the page; returns the exit code as
    // RunWindowed does.
    int Play();

    // One JSON object: the scene on screen, the frames played, the tilt the game read last
    // frame, the buttons that take taps and where, and in the gameplay scene the run's state,
    // score, high score and the skater's position; the input fields shown and where, the tilt
    // calibration's progress and level, the drawing's pixel ratio, whether the WebGL context
    // is lost and how bright a hit's flash is.
    std::string StateJson() const;
    void CalibrateTilt() { frontEnd_->CalibrateTilt(); }
    void SetDragSteering(bool dragging) { frontEnd_->SetDragSteering(dragging); }
    void TypeText(std::string objectName, std::string text) {
        frontEnd_->TypeText(std::move(objectName), std::move(text));
    }

  private:
    const Options& options_;
    Web::LocalStorage storage_;
    TextStorePrefs prefs_;
    std::unique_ptr<Web::WebFrontEnd> frontEnd_;
    std::unique_ptr<GameSession> session_;
};

}  // namespace Halbrook::App
