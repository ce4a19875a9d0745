// What the frame loop needs of a front end (the headless runner, the desktop window, a browser
// page): what happened since the last frame, how long the frame lasted, the screen and the
// device's input, drawing and showing the frame, and waiting out the rest of it. The loop
// itself (game_loop.h) is the same for every front end.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/input/recorded_screen.h"
#include "platform/input/safe_area_insets.h"

namespace Halbrook {

class Scene;
struct InputState;

struct ScreenSize {
    int width = 0;  // game pixels
    int height = 0;
    SafeAreaInsets safeArea;  // game pixels
};

class FrontEnd {
  public:
    enum class State {
        Running,
        Paused,  // in the background or minimised: no frame runs, game time stands still
        Closed,  // the player closed the game
    };

    virtual ~FrontEnd() = default;

    // Takes in what happened since the last frame (window and device events) and marks the
    // start of a frame. While paused it waits a little for something to happen first.
    virtual State Poll() = 0;
    // How long this frame lasted by the front end's clock (headless: always its fixed length).
    virtual float FrameSeconds() = 0;
    // The game's screen this frame; a window may have been resized since the last one.
    virtual ScreenSize Screen() = 0;
    // The game plays this frame on `screen` (a replay's, recorded elsewhere) rather than on
    // Screen(): a front end that draws shows it as that screen was shaped.
    virtual void PlaysOn(const RecordedScreen& /*screen*/) {}
    // This frame's input from the device into `input`, whose one-frame events are cleared;
    // `scene` is the one on screen.
    virtual void FillInput(int64_t frame, const Scene& scene, InputState& input) = 0;
    // A new scene was loaded: whatever was drawn of the last one goes.
    virtual void SceneLoaded(Scene& scene) = 0;
    // Draws the scene; called inside the engine's frame, after the updates and before a
    // requested scene load.
    virtual void Draw(Scene& scene) = 0;
    // Shows the frame drawn; `framesPlayed` counts the frames so far. False when the front end
    // is done with the game (a screenshot of that frame was taken).
    virtual bool Present(int64_t framesPlayed) = 0;
    // Waits out what is left of the frame since Poll(): a frame of a fixed length (a replay's)
    // lasts `frameSeconds` of real time too; without one, the front end's own shortest frame.
    virtual void Pace(std::optional<double> frameSeconds) = 0;
};

}  // namespace Halbrook
