// The game's front end on a browser page (Emscripten): the page's canvas as an SDL2 window with
// a WebGL 2 context drawn by the desktop's view (its renderer and widgets in their OpenGL ES
// 3.0 dialect), the finger from the page's touch events and the mouse through SDL (the first
// touch is the finger), the tilt from the device's motion sensor taken along the screen however
// it is turned and levelled by a calibration the player can redo (kept in the page's storage),
// or from the finger's sideways drag where the page has no motion (the page says so and sets
// it), Escape or the system's back as back, sound through OpenAL on Web Audio (which the
// browser lets start on the first tap), and real frame time paced by the browser's animation
// frames. While the page is hidden no frame runs and the sound holds; game time resumes
// without a jump. While the page asks for the phone to be turned upright, or its WebGL context
// is lost, no frame runs either and a run pauses; a context that comes back gets its GL
// resources made anew and the game goes on. The canvas is drawn at the page's DrawResolution.
//
// The frame loop runs as it does on the desktop: waiting for the next animation frame hands
// the browser its turn (Emscripten's Asyncify), so the loop needs no restructuring.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/desktop_view.h"
#include "platform/desktop/game_screen.h"
#include "platform/desktop/pause_clock.h"
#include "platform/desktop/sdl_input_source.h"
#include "platform/desktop/sdl_window.h"
#include "platform/input/drag_steering.h"
#include "platform/input/neutral_tilt.h"
#include "platform/input/tilt_calibration.h"
#include "platform/openal/openal_audio.h"
#include "platform/runtime/draw_resolution.h"
#include "platform/runtime/front_end.h"
#include "platform/web/device_motion.h"
#include "platform/web/local_storage.h"
#include "platform/web/page_lifecycle.h"

namespace Halbrook::Web {

class WebFrontEnd final : public FrontEnd {
  public:
    // Opens the canvas's WebGL 2 context (throws Desktop::DisplayError without one) and the
    // sound playing `sounds`.
    // Fetches of the test ad network run on the browser's timers while it lives.
    explicit WebFrontEnd(SoundBank sounds);
    ~WebFrontEnd() override;
    WebFrontEnd(const WebFrontEnd&) = delete;
    WebFrontEnd& operator=(const WebFrontEnd&) = delete;

    IAudio& Audio() { return speakers_; }
    // Starts measuring how the device is held; after about half a second that lean becomes
    // level, and stays so on later visits, unless the phone was jolted meanwhile.
    void CalibrateTilt();
    const TiltCalibration& Calibration() const { return calibration_; }
    float TiltLevel() const { return level_.Level(); }
    // The player steers by dragging the finger sideways (the page has no motion, or the player
    // chose it) rather than by the tilt.
    void SetDragSteering(bool dragging) { dragSteering_ = dragging; }
    // Text typed into the page's own text input over the field on the object named.
    void TypeText(std::string objectName, std::string text);
    // The game asked to quit: the page goes back to where the player came from.
    void LeavePage() { page_.Leave(); }
    // The tilt the game got last frame (gravity in g).
    Vec3 LastTilt() const { return lastTilt_; }
    // Drawn pixels per CSS pixel.
    double PixelRatio() const { return resolution_.Ratio(); }
    bool ContextLost() const { return contextLost_; }

    State Poll() override;
    float FrameSeconds() override;
    ScreenSize Screen() override;
    void FillInput(int64_t frame, const Scene& scene, InputState& input) override;
    void SceneLoaded(Scene& scene) override;
    void Draw(Scene& scene) override;
    bool Present(int64_t framesPlayed) override;
    void Pace(std::optional<double> frameSeconds) override;

  private:
    static int OnContextLost(int eventType, const void* reserved, void* self);
    static int OnContextRestored(int eventType, const void* reserved, void* self);
    // Whether no frame may run: the page is hidden, turned sideways or without its context.
    bool Halted();

    PageLifecycle page_;
    DrawResolution resolution_;
    Desktop::SdlWindow window_;
    Desktop::GameScreen screen_;
    std::unique_ptr<Desktop::DesktopView> view_;
    OpenAlAudio speakers_;
    Desktop::SdlInputSource deviceInput_;
    Desktop::PauseClock clock_;
    // Real seconds of the frame: the sound's fades run on them, whatever the game's time does.
    float soundSeconds_ = 0.0f;
    DeviceMotion motion_;
    LocalStorage storage_;
    NeutralTilt level_;
    TiltCalibration calibration_;
    DragSteering drag_;
    std::vector<TextEntry> typed_;
    Vec3 lastTilt_;
    bool dragSteering_ = false;
    bool soundPaused_ = false;
    bool contextLost_ = false;
    bool contextRestored_ = false;
    bool halted_ = false;
    bool pauseRun_ = false;
    double frameStart_ = 0.0;
};

}  // namespace Halbrook::Web
