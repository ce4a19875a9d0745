#include "platform/web/web_front_end.h"

#include <SDL.h>
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ad_load_worker.h"

namespace Halbrook::Web {
namespace {

constexpr const char* kTiltLevelKey = "halbrook.tilt.level";
// While the page is hidden it looks for its return this often.
constexpr int kHiddenWaitMilliseconds = 100;

EM_ASYNC_JS(void, WaitForAnimationFrame, (),
            { await new Promise(function(resolve) { requestAnimationFrame(resolve); }); });

// A task for the browser's timers: it runs on the page's thread once the frame hands over.
void RunOnTimer(std::function<void()> task) {
    emscripten_async_call(
        [](void* heldTask) {
            const std::unique_ptr<std::function<void()>> held(
                static_cast<std::function<void()>*>(heldTask));
            (*held)();
        },
        new std::function<void()>(std::move(task)), 0);
}

double SecondsNow() {
    return emscripten_get_now() / 1000.0;
}

Desktop::WindowSettings CanvasWindow() {
    Desktop::WindowSettings window;
    window.openGlEs = true;
    // The browser shows frames at the display's pace; SDL's swap interval means nothing here.
    window.vsync = false;
    PageLifecycle::CanvasSize(window.width, window.height);
    return window;
}

}  // namespace

WebFrontEnd::WebFrontEnd(SoundBank sounds)
    : window_(CanvasWindow()),
      view_(window_, screen_, Desktop::ShaderDialect::GlslEs300),
      speakers_(std::move(sounds), OpenAlDevice::Output::Speakers),
      deviceInput_(screen_) {
    // The tilt comes from the page's motion events: SDL's controllers and sensors are not built
    // for the page, so SDL's devices are left closed.
    Screen();
    AdLoadWorker::SetPlatformDeferrer(&RunOnTimer);
    if (const std::optional<std::string> level = storage_.Read(kTiltLevelKey))
        level_.SetLevel(std::strtof(level->c_str(), nullptr));
}

WebFrontEnd::~WebFrontEnd() {
    AdLoadWorker::SetPlatformDeferrer({});
}

void WebFrontEnd::CalibrateTilt() {
    if (!motion_.Gravity()) return;
    level_.Calibrate(*motion_.Gravity());
    storage_.Write(kTiltLevelKey, std::to_string(level_.Level()));
}

FrontEnd::State WebFrontEnd::Poll() {
    frameStart_ = SecondsNow();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        view_.HandleEvent(event);
        deviceInput_.HandleEvent(event, view_.WantsKeyboard());
    }
    clock_.SetMinimized(page_.Hidden());
    const bool paused = clock_.Paused();
    if (paused != soundPaused_) speakers_.SetPaused(paused);
    soundPaused_ = paused;
    if (!paused) return State::Running;
    emscripten_sleep(kHiddenWaitMilliseconds);
    return State::Paused;
}

float WebFrontEnd::FrameSeconds() {
    const float realSeconds = static_cast<float>(clock_.Tick(SecondsNow()));
    soundSeconds_ = realSeconds;
    deviceInput_.Advance(realSeconds);
    return realSeconds;
}

ScreenSize WebFrontEnd::Screen() {
    // The page's style sizes the canvas (the whole screen); the window follows. The HUD keeps
    // within the safe area the page reads from its style.
    int width = 0;
    int height = 0;
    PageLifecycle::CanvasSize(width, height);
    int windowWidth = 0;
    int windowHeight = 0;
    window_.WindowSize(windowWidth, windowHeight);
    if (width != windowWidth || height != windowHeight)
        SDL_SetWindowSize(window_.Handle(), width, height);
    screen_.Resize(width, height);
    screen_.SetSafeArea(PageLifecycle::SafeArea());
    return {screen_.Width(), screen_.Height(), screen_.SafeArea()};
}

void WebFrontEnd::FillInput(int64_t frame, const Scene&, InputState& input) {
    deviceInput_.Fill(frame, input);
    // The motion sensor is the tilt wherever the device has one; the keyboard's otherwise.
    if (motion_.Gravity()) input.acceleration = level_.Apply(*motion_.Gravity());
    if (page_.TakeBack()) input.backPressed = true;
    lastTilt_ = input.acceleration;
    for (TextEntry& entry : view_.TakeTypedText())
        input.textEntries.push_back(std::move(entry));
}

void WebFrontEnd::SceneLoaded(Scene&) {
    view_.SceneChanged();
}

void WebFrontEnd::Draw(Scene& scene) {
    speakers_.Follow(scene, soundSeconds_);
    int width = 0;
    int height = 0;
    window_.DrawableSize(width, height);
    view_.Draw(scene, 0, width, height);
}

bool WebFrontEnd::Present(int64_t) {
    window_.Swap();
    return true;
}

void WebFrontEnd::Pace(std::optional<double> frameSeconds) {
    // The browser shows the frame once the page hands it its turn, at the next animation frame;
    // a replay's frames last their own length at the least.
    WaitForAnimationFrame();
    if (!frameSeconds) return;
    const double left = *frameSeconds - (SecondsNow() - frameStart_);
    if (left > 0.0) emscripten_sleep(static_cast<unsigned>(left * 1000.0));
}

}  // namespace Halbrook::Web
