// The device's input on SDL2, as the game reads it. The finger is the first touch (SDL touch
// events) and, apart from it, the mouse's left button. Tilt comes from the keyboard (left /
// right or A / D ramp it), else from a game controller's or the device's accelerometer where
// SDL offers one. Escape, or the platform's back key, is the back button; losing the window's
// focus is the application going to the background.
//
// Events are taken as they come and handed out a frame at a time: a press and a release that
// arrive within one frame reach the game in two frames, so no tap is lost.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>

#include "platform/core/vec2.h"
#include "platform/core/vec3.h"
#include "platform/desktop/game_screen.h"
#include "platform/desktop/keyboard_tilt.h"
#include "platform/input/input_source.h"

union SDL_Event;

namespace Halbrook::Desktop {

class SdlInputSource final : public IInputSource {
  public:
    explicit SdlInputSource(const GameScreen& screen) : screen_(screen) {}
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    // Starts SDL's controller and sensor subsystems and opens the accelerometers present; a
    // device without them simply has none.
    void OpenDevices();
    // `keyboardTaken`: a text field has the keyboard, so keys do not tilt.
    void HandleEvent(const SDL_Event& event, bool keyboardTaken);
    // Moves the keyboard tilt on by `seconds` of real time.
    void Advance(float seconds);

    void Fill(int64_t frame, InputState& state) override;

  private:
    struct Press {
        bool down;
        Vec2 position;
    };
    struct FingerEvent {
        TouchPhase phase;
        Vec2 position;
    };

    void HandleKey(int scancode, bool down, bool repeat, bool keyboardTaken);
    void OpenController(int deviceIndex);
    void OpenSensor(int deviceIndex);
    void FillMouse(InputState& state);
    void FillTouch(InputState& state);

    const GameScreen& screen_;
    KeyboardTilt keyboardTilt_;
    bool leftHeld_ = false;
    bool rightHeld_ = false;
    bool backPending_ = false;
    bool focusLostPending_ = false;
    // The last press came from a finger, not the mouse.
    bool touchScreenInUse_ = false;

    std::deque<Press> mousePresses_;
    bool mouseHeld_ = false;
    Vec2 mousePosition_;

    std::optional<int64_t> finger_;  // SDL's id of the first touch, while it is down
    std::deque<FingerEvent> fingerEvents_;
    bool fingerDown_ = false;  // as handed out to the game
    Vec2 fingerPosition_;

    // Accelerometer reading in the game's form: g units, pointing the way gravity pulls.
    std::optional<Vec3> deviceAcceleration_;
    std::map<int, void*> controllers_;  // instance id -> SDL_GameController
    std::map<int, void*> sensors_;      // instance id -> SDL_Sensor
    bool subsystemsOpen_ = false;
};

}  // namespace Halbrook::Desktop
