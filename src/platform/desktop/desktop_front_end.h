// The game's front end on the desktop: an SDL2 window drawn by the DesktopView, the device's
// input (mouse, touch, keyboard tilt, accelerometer), sound through
// OpenAL (the listener following the main camera as each frame is drawn), and real frame time.
// While the window is minimised or in the background no frame runs and the sound holds; game time
// resumes without a jump. A screenshot front end draws off screen, silent, in frames of a fixed
// length, and is done once it has saved its frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/recording_audio.h"
#include "platform/desktop/desktop_view.h"
#include "platform/desktop/game_screen.h"
#include "platform/desktop/offscreen_target.h"
#include "platform/desktop/pause_clock.h"
#include "platform/desktop/sdl_input_source.h"
#include "platform/desktop/sdl_window.h"
#include "platform/input/safe_area_insets.h"
#include "platform/openal/openal_audio.h"
#include "platform/runtime/front_end.h"

union SDL_Event;

namespace Halbrook::Desktop {

struct DesktopSettings {
    WindowSettings window;
    // The edges a phone's screen would cover, in window points (none by default), so the
    // HUD's place on a phone can be tried on the desktop.
    SafeAreaInsets safeArea;
    // When given, frame `screenshotFrame` is saved there as a PNG.
    std::string screenshotPath;
    int64_t screenshotFrame = 1;
    float screenshotFrameSeconds = 1.0f / 60.0f;
};

class DesktopFrontEnd final : public FrontEnd {
  public:
    // At most 120 frames a second when vsync does not hold the loop back.
    static constexpr double kShortestFrame = 1.0 / 120.0;

    // Opens the window (throws DisplayError when there is no display to open it on) and, unless
    // a screenshot is taken, the sound device playing `sounds`.
    DesktopFrontEnd(const DesktopSettings& settings, SoundBank sounds);

    // The game's audio: the speakers, or silence for a screenshot.
    IAudio& Audio();
    // The screenshot could not be saved (the front end said why on stderr).
    bool ScreenshotFailed() const { return screenshotFailed_; }

    State Poll() override;
    float FrameSeconds() override;
    ScreenSize Screen() override;
    // A replay recorded on a screen of another shape turns the window to that shape (keeping
    // its height), so the run looks as it did; the widgets are drawn for the replay's screen.
    void PlaysOn(const RecordedScreen& screen) override;
    void FillInput(int64_t frame, const Scene& scene, InputState& input) override;
    void SceneLoaded(Scene& scene) override;
    void Draw(Scene& scene) override;
    bool Present(int64_t framesPlayed) override;
    void Pace(std::optional<double> frameSeconds) override;

  private:
    bool TakesScreenshot() const { return !settings_.screenshotPath.empty(); }
    void HandleWindowEvent(const SDL_Event& event);

    DesktopSettings settings_;
    SdlWindow window_;
    GameScreen screen_;
    DesktopView view_;
    std::unique_ptr<OffscreenTarget> offscreen_;
    std::unique_ptr<OpenAlAudio> speakers_;
    RecordingAudio silence_;
    SdlInputSource deviceInput_;
    PauseClock clock_;
    // Real seconds of the frame: the sound's fades run on them, whatever the game's time does.
    float soundSeconds_ = 0.0f;
    bool closed_ = false;
    bool soundPaused_ = false;
    double frameStart_ = 0.0;
    bool screenshotFailed_ = false;
};

}  // namespace Halbrook::Desktop
