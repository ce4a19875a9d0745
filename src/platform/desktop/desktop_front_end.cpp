#include "platform/desktop/desktop_front_end.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "platform/core/escaped_text.h"
#include "platform/desktop/png_file.h"

namespace Halbrook::Desktop {
namespace {

// The steady clock does not jump when the system time is changed, so differences between two
// readings are never negative.
double SecondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

GameScreen ScreenOf(const SdlWindow& window) {
    int width = 0;
    int height = 0;
    window.WindowSize(width, height);
    GameScreen screen;
    screen.Resize(width, height);
    return screen;
}

// A screenshot is drawn off screen: it does not depend on the window being seen.
std::unique_ptr<OffscreenTarget> OffscreenFor(const SdlWindow& window, bool screenshot) {
    if (!screenshot) return nullptr;
    int width = 0;
    int height = 0;
    window.DrawableSize(width, height);
    return std::make_unique<OffscreenTarget>(width, height);
}

WindowSettings WindowFor(const DesktopSettings& settings) {
    WindowSettings window = settings.window;
    // A screenshot shows nothing, and waits for no screen refresh.
    if (!settings.screenshotPath.empty()) {
        window.hidden = true;
        window.vsync = false;
    }
    return window;
}

}  // namespace

// Members are initialised in the order the class declares them, and that order matters:
// TakesScreenshot reads settings_, the screen is sized from the open window, and the view needs
// that window's GL context and keeps a reference to the screen.
DesktopFrontEnd::DesktopFrontEnd(const DesktopSettings& settings, SoundBank sounds)
    : settings_(settings),
      window_(WindowFor(settings)),
      screen_(ScreenOf(window_)),
      view_(window_, screen_),
      offscreen_(OffscreenFor(window_, TakesScreenshot())),
      // A screenshot is silent: its run ends before a sound could be heard.
      speakers_(TakesScreenshot() ? nullptr
                                  : std::make_unique<OpenAlAudio>(std::move(sounds),
                                                                  OpenAlDevice::Output::Speakers)),
      deviceInput_(screen_) {
    screen_.SetSafeArea(settings.safeArea);
    deviceInput_.OpenDevices();
}

IAudio& DesktopFrontEnd::Audio() {
    // The cast gives both branches of the conditional a common type; without it the two audio
    // classes would not match.
    return speakers_ ? static_cast<IAudio&>(*speakers_) : silence_;
}

FrontEnd::State DesktopFrontEnd::Poll() {
    frameStart_ = SecondsNow();
    SDL_Event event;
    // The queue is emptied each frame. The view gets an event before deviceInput_ is told whether
    // the view wants the keyboard, so typing in a field can be kept from the game's keys.
    while (SDL_PollEvent(&event)) {
        HandleWindowEvent(event);
        view_.HandleEvent(event);
        deviceInput_.HandleEvent(event, view_.WantsKeyboard());
    }
    if (closed_) return State::Closed;
    // A screenshot's window is hidden, which can arrive as a minimising event; obeying it would
    // hold the run before its frame was reached.
    const bool paused = clock_.Paused() && !TakesScreenshot();
    // The speakers are told only when the state changes, not on every poll.
    if (paused != soundPaused_ && speakers_) speakers_->SetPaused(paused);
    soundPaused_ = paused;
    if (!paused) return State::Running;
    // Sleeps until something happens or 100 ms pass, instead of spinning. With a null pointer the
    // event stays in the queue for the next Poll.
    SDL_WaitEventTimeout(nullptr, 100);
    return State::Paused;
}

// Closing, the fullscreen key, and going to and from the background.
void DesktopFrontEnd::HandleWindowEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_KEYDOWN:
            // Holding the key sends repeats, which would flip the window back and forth.
            if (event.key.keysym.scancode == SDL_SCANCODE_F11 && event.key.repeat == 0)
                window_.ToggleFullscreen();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            clock_.SetMinimized(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            clock_.SetMinimized(false);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    clock_.SetMinimized(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    clock_.SetMinimized(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    clock_.SetFocused(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    clock_.SetFocused(true);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

float DesktopFrontEnd::FrameSeconds() {
    const float realSeconds = static_cast<float>(clock_.Tick(SecondsNow()));
    soundSeconds_ = realSeconds;
    deviceInput_.Advance(realSeconds);
    // A screenshot plays frames of the fixed length, as the headless game does.
    return TakesScreenshot() ? settings_.screenshotFrameSeconds : realSeconds;
}

ScreenSize DesktopFrontEnd::Screen() {
    int width = 0;
    int height = 0;
    window_.WindowSize(width, height);
    screen_.Resize(width, height);
    return {screen_.Width(), screen_.Height(), screen_.SafeArea()};
}

void DesktopFrontEnd::PlaysOn(const RecordedScreen& screen) {
    int width = 0;
    int height = 0;
    window_.WindowSize(width, height);
    const int shaped = std::max(1, static_cast<int>(std::lround(static_cast<double>(height) *
                                                                screen.width / screen.height)));
    if (shaped != width) {
        SDL_SetWindowSize(window_.Handle(), shaped, height);
        window_.WindowSize(width, height);
        screen_.Resize(width, height);
    }
    screen_.ShowGameOf(screen.width, screen.height);
}

void DesktopFrontEnd::FillInput(int64_t frame, const Scene&, InputState& input) {
    deviceInput_.Fill(frame, input);
    for (TextEntry& entry : view_.TakeTypedText())
        input.textEntries.push_back(std::move(entry));
}

void DesktopFrontEnd::SceneLoaded(Scene&) {
    view_.SceneChanged();
}

void DesktopFrontEnd::Draw(Scene& scene) {
    if (speakers_) speakers_->Follow(scene, soundSeconds_);
    int width = 0;
    int height = 0;
    window_.DrawableSize(width, height);
    if (!offscreen_) {
        view_.Draw(scene, 0, width, height);
        return;
    }
    // The picture saved has the window's size of the moment, as the game's screen has.
    if (offscreen_->Width() != width || offscreen_->Height() != height)
        offscreen_ = std::make_unique<OffscreenTarget>(width, height);
    view_.Draw(scene, offscreen_->Framebuffer(), width, height);
}

bool DesktopFrontEnd::Present(int64_t framesPlayed) {
    if (TakesScreenshot() && framesPlayed >= settings_.screenshotFrame) {
        try {
            PngFile::Write(settings_.screenshotPath, offscreen_->Read());
        } catch (const std::runtime_error& error) {
            std::cerr << "halbrook: " << EscapeControls(error.what()) << '\n';
            screenshotFailed_ = true;
        }
        return false;
    }
    window_.Swap();
    return true;
}

void DesktopFrontEnd::Pace(std::optional<double> frameSeconds) {
    if (TakesScreenshot()) return;
    // Without vsync (or on a virtual display) frames would spin as fast as the machine goes;
    // a replay in the window plays at its own frame rate.
    const double shortest = frameSeconds.value_or(kShortestFrame);
    const double left = shortest - (SecondsNow() - frameStart_);
    // With 8.33 ms per frame and 5 ms used, 3.33 ms are left and the delay is 3 ms, as the
    // fraction is cut off. The check keeps a late frame's negative rest from being converted to an
    // unsigned number.
    if (left > 0.0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

}  // namespace Halbrook::Desktop
