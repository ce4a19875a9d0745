#include "platform/web/web_front_end.h"

#include <SDL.h>
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/ads/ad_load_worker.h"
#include "platform/input/screen_gravity.h"

namespace Halbrook::Web {
namespace {

constexpr const char* kTiltLevelKey = "halbrook.tilt.level";
// While no frame may run the page looks for its return this often.
constexpr int kHaltedWaitMilliseconds = 100;

EM_ASYNC_JS(void, WaitForAnimationFrame, (),
            { await new Promise(function(resolve) { requestAnimationFrame(resolve); }); });

// How far the screen is turned from the device's upright (screen.orientation.angle; iOS's
// window.orientation where that is missing).
EM_JS(int, ScreenAngle, (), {
    if (screen.orientation && typeof screen.orientation.angle == "number")
        return screen.orientation.angle;
    return typeof window.orientation == "number" ? window.orientation : 0;
});

// The page asks for the phone to be held upright (a phone held sideways in a browser tab).
EM_JS(int, PageWantsUpright, (), {
    return window.halbrook && window.halbrook.wantsUpright && window.halbrook.wantsUpright() ? 1
                                                                                             : 0;
});

// The device's own pixel ratio; the page keeps it as halbrook.deviceRatio, as it answers
// devicePixelRatio (which SDL sizes the canvas by) with the ratio the game draws at.
EM_JS(double, DevicePixelRatio, (), {
    return window.halbrook && window.halbrook.deviceRatio ? window.halbrook.deviceRatio
                                                          : window.devicePixelRatio || 1;
});

EM_JS(void, SetDrawRatio, (double ratio), {
    if (window.halbrook) window.halbrook.drawRatio = ratio;
});

EM_JS(void, TellPageContextLost, (int lost), {
    if (window.halbrook && window.halbrook.contextLost) window.halbrook.contextLost(lost != 0);
});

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

Desktop::WindowSettings CanvasWindow(const DrawResolution& resolution) {
    SetDrawRatio(resolution.Ratio());
    Desktop::WindowSettings window;
    window.openGlEs = true;
    // The browser shows frames at the display's pace; SDL's swap interval means nothing here.
    window.vsync = false;
    PageLifecycle::CanvasSize(window.width, window.height);
    return window;
}

}  // namespace

WebFrontEnd::WebFrontEnd(SoundBank sounds)
    : resolution_(DevicePixelRatio()),
      window_(CanvasWindow(resolution_)),
      view_(std::make_unique<Desktop::DesktopView>(window_, screen_,
                                                   Desktop::ShaderDialect::GlslEs300)),
      speakers_(std::move(sounds), OpenAlDevice::Output::Speakers),
      deviceInput_(screen_) {
    // The tilt comes from the page's motion events: SDL's controllers and sensors are not built
    // for the page, so SDL's devices are left closed.
    Screen();
    AdLoadWorker::SetPlatformDeferrer(&RunOnTimer);
    if (const std::optional<std::string> saved = storage_.Read(kTiltLevelKey)) {
        if (const std::optional<float> level = NeutralTilt::ParseLevel(*saved)) {
            level_.SetLevel(*level);
        } else {
            // A level that is no number would steer for good: upright is level again.
            storage_.Erase(kTiltLevelKey);
        }
    }
    motion_.OnReading([this](Vec3 reading) {
        calibration_.Add(ScreenGravity(reading, ScreenAngle()), SecondsNow());
    });
    // A lost context comes back only if the page says it wants it back.
    emscripten_set_webglcontextlost_callback(PageLifecycle::kCanvas, this, EM_FALSE,
                                             &WebFrontEnd::OnContextLost);
    emscripten_set_webglcontextrestored_callback(PageLifecycle::kCanvas, this, EM_FALSE,
                                                 &WebFrontEnd::OnContextRestored);
}

WebFrontEnd::~WebFrontEnd() {
    emscripten_set_webglcontextlost_callback(PageLifecycle::kCanvas, nullptr, EM_FALSE, nullptr);
    emscripten_set_webglcontextrestored_callback(PageLifecycle::kCanvas, nullptr, EM_FALSE,
                                                 nullptr);
    motion_.OnReading({});
    AdLoadWorker::SetPlatformDeferrer({});
}

int WebFrontEnd::OnContextLost(int, const void*, void* self) {
    static_cast<WebFrontEnd*>(self)->contextLost_ = true;
    return EM_TRUE;
}

int WebFrontEnd::OnContextRestored(int, const void*, void* self) {
    static_cast<WebFrontEnd*>(self)->contextRestored_ = true;
    return EM_TRUE;
}

void WebFrontEnd::CalibrateTilt() {
    calibration_.Start(SecondsNow());
}

void WebFrontEnd::TypeText(std::string objectName, std::string text) {
    typed_.push_back({std::move(objectName), std::move(text)});
}

bool WebFrontEnd::Halted() {
    if (contextRestored_) {
        // Everything the view made on the lost context is gone: it is made anew (the old
        // one's deletes reach nothing), and the scene's particles start afresh.
        contextRestored_ = false;
        contextLost_ = false;
        view_.reset();
        view_ = std::make_unique<Desktop::DesktopView>(window_, screen_,
                                                       Desktop::ShaderDialect::GlslEs300);
        TellPageContextLost(0);
    }
    const bool halted = page_.Hidden() || contextLost_ || PageWantsUpright() != 0;
    if (halted && !halted_) {
        if (contextLost_) TellPageContextLost(1);
        // Back from a lost picture or a turned phone, the player finds the run paused.
        if (contextLost_ || !page_.Hidden()) pauseRun_ = true;
    }
    halted_ = halted;
    return halted;
}

FrontEnd::State WebFrontEnd::Poll() {
    frameStart_ = SecondsNow();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        view_->HandleEvent(event);
        deviceInput_.HandleEvent(event, view_->WantsKeyboard());
    }
    calibration_.Update(frameStart_);
    if (const std::optional<float> level = calibration_.TakeLevel()) {
        level_.SetLevel(*level);
        storage_.Write(kTiltLevelKey, std::to_string(level_.Level()));
    }
    clock_.SetMinimized(Halted());
    const bool paused = clock_.Paused();
    if (paused != soundPaused_) speakers_.SetPaused(paused);
    soundPaused_ = paused;
    if (!paused) return State::Running;
    emscripten_sleep(kHaltedWaitMilliseconds);
    return State::Paused;
}

float WebFrontEnd::FrameSeconds() {
    const double realSeconds = clock_.Tick(SecondsNow());
    soundSeconds_ = static_cast<float>(realSeconds);
    deviceInput_.Advance(static_cast<float>(realSeconds));
    if (resolution_.FrameDrawn(realSeconds)) {
        // SDL sizes the canvas anew at the page's new ratio, and the view draws at that size.
        SetDrawRatio(resolution_.Ratio());
        int width = 0;
        int height = 0;
        window_.WindowSize(width, height);
        SDL_SetWindowSize(window_.Handle(), width, height);
    }
    return static_cast<float>(realSeconds);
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
    input.dragSteering = dragSteering_;
    if (dragSteering_) {
        // The finger's sideways drag is the tilt, the keyboard's where no finger is down.
        const float dragged = drag_.Steer(input.touches, input.screenWidth);
        if (dragged != 0.0f) input.acceleration = {dragged, 0.0f, 0.0f};
    } else if (motion_.Gravity()) {
        // The motion sensor is the tilt wherever the device has one; the keyboard's otherwise.
        input.acceleration = level_.Apply(ScreenGravity(*motion_.Gravity(), ScreenAngle()));
    }
    if (page_.TakeBack()) input.backPressed = true;
    if (std::exchange(pauseRun_, false)) input.focusLost = true;
    lastTilt_ = input.acceleration;
    for (TextEntry& entry : view_->TakeTypedText())
        input.textEntries.push_back(std::move(entry));
    for (TextEntry& entry : typed_)
        input.textEntries.push_back(std::move(entry));
    typed_.clear();
}

void WebFrontEnd::SceneLoaded(Scene&) {
    view_->SceneChanged();
}

void WebFrontEnd::Draw(Scene& scene) {
    speakers_.Follow(scene, soundSeconds_);
    if (contextLost_) return;
    int width = 0;
    int height = 0;
    window_.DrawableSize(width, height);
    view_->Draw(scene, 0, width, height);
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
