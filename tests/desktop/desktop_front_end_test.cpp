// The desktop front end on a virtual display: how window events pause and close the game, and
// how a screenshot front end saves its frame.
#include "platform/desktop/desktop_front_end.h"
#include "platform/content/sound_bank_loader.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/engine.h"
#include "xvfb_server.h"

namespace Halbrook::Desktop::Testing {
namespace {

namespace fs = std::filesystem;
using State = FrontEnd::State;

SoundBank GameSounds() {
    return SoundBankLoader::Load(std::string(HALBROOK_CONTENT_DIR) + "/sound_bank.yaml");
}

// A hidden window, unless `shown`: the display sends it no focus events of its own, so the
// test's are the only ones.
std::unique_ptr<DesktopFrontEnd> OpenFrontEnd(const std::string& screenshotPath = {},
                                              bool shown = false) {
    XvfbServer::Shared().UseInThisProcess();
    DesktopSettings settings;
    settings.window.hidden = !shown;
    settings.window.width = 270;
    settings.window.height = 480;
    settings.screenshotPath = screenshotPath;
    settings.screenshotFrame = 2;
    auto frontEnd = std::make_unique<DesktopFrontEnd>(settings, GameSounds());
    // What the display itself says about the new window comes first.
    for (int i = 0; i < 5; ++i) {
        SDL_Delay(20);
        frontEnd->Poll();
    }
    return frontEnd;
}

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

// The state once the front end has taken `event` in: the first poll may still end the round of
// events that SDL began while the front end waited.
State PollAfter(DesktopFrontEnd& frontEnd, SDL_Event event) {
    SDL_PushEvent(&event);
    frontEnd.Poll();
    return frontEnd.Poll();
}

TEST(DesktopFrontEndTest, TheBackgroundPausesTheGameUntilItComesBackAndClosingEndsIt) {
    HALBROOK_REQUIRE_XVFB();
    const auto frontEnd = OpenFrontEnd();
    struct Step {
        SDL_WindowEventID event;
        State state;
    };
    const std::vector<Step> steps = {
        {SDL_WINDOWEVENT_SHOWN, State::Running},     {SDL_WINDOWEVENT_MINIMIZED, State::Paused},
        {SDL_WINDOWEVENT_RESTORED, State::Running},  {SDL_WINDOWEVENT_FOCUS_LOST, State::Paused},
        {SDL_WINDOWEVENT_MINIMIZED, State::Paused},  {SDL_WINDOWEVENT_FOCUS_GAINED, State::Paused},
        {SDL_WINDOWEVENT_SHOWN, State::Running},     {SDL_WINDOWEVENT_HIDDEN, State::Paused},
        {SDL_WINDOWEVENT_MAXIMIZED, State::Running},
    };
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(PollAfter(*frontEnd, WindowEvent(steps[i].event)), steps[i].state)
            << "step " << i;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(PollAfter(*frontEnd, quit), State::Closed);
}

SDL_Event KeyDown(SDL_Scancode scancode) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = scancode;
    return event;
}

// The front end's window: the one whose GL context it made current.
SDL_Window* Window() {
    return SDL_GL_GetCurrentWindow();
}

ScreenSize ScreenOfShape(int width, int height) {
    return {static_cast<int>(std::lround(1920.0 * width / height)), 1920, {}};
}

// F11 on a display without a window manager (the test's): SDL reports the display's size for a
// window that keeps its own, and went on reporting it after F11 again; the game then drew a
// display-sized picture into the window, which showed a corner of it.
TEST(DesktopFrontEndTest, TheScreenFollowsTheWindowThroughFullscreenAndBackAndResizes) {
    HALBROOK_REQUIRE_XVFB();
    const auto frontEnd = OpenFrontEnd({}, true);
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0) << SDL_GetError();
    struct Step {
        const char* what;
        std::function<void()> act;
        ScreenSize screen;
    };
    const std::vector<Step> steps = {
        {"F11", [&] { PollAfter(*frontEnd, KeyDown(SDL_SCANCODE_F11)); },
         ScreenOfShape(display.w, display.h)},
        {"F11 again", [&] { PollAfter(*frontEnd, KeyDown(SDL_SCANCODE_F11)); },
         ScreenOfShape(270, 480)},
        {"a landscape window", [&] { SDL_SetWindowSize(Window(), 480, 270); },
         ScreenOfShape(480, 270)},
        {"F11 from it", [&] { PollAfter(*frontEnd, KeyDown(SDL_SCANCODE_F11)); },
         ScreenOfShape(display.w, display.h)},
        {"and back", [&] { PollAfter(*frontEnd, KeyDown(SDL_SCANCODE_F11)); },
         ScreenOfShape(480, 270)},
    };
    EXPECT_EQ(frontEnd->Screen().width, 1080);
    for (const Step& step : steps) {
        step.act();
        const ScreenSize screen = frontEnd->Screen();
        EXPECT_EQ(screen.width, step.screen.width) << step.what;
        EXPECT_EQ(screen.height, step.screen.height) << step.what;
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(Window(), &width, &height);
    EXPECT_EQ(width, 480);
    EXPECT_EQ(height, 270);
}

class DesktopScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HALBROOK_REQUIRE_XVFB();
        dir_ = fs::temp_directory_path() / ("halbrook-front-end-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        engine_.RegisterScene(0, [](Scene&) {});
        engine_.LoadScene(0);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Draws and presents frames until the front end is done; returns how many it showed.
    int64_t PresentUntilDone(DesktopFrontEnd& frontEnd) {
        int64_t frame = 1;
        for (; frame < 10; ++frame) {
            frontEnd.Draw(*engine_.ActiveScene());
            if (!frontEnd.Present(frame)) break;
        }
        return frame;
    }

    fs::path dir_;
    Engine engine_{EngineServices{}};
};

TEST_F(DesktopScreenshotTest, SavesItsFrameAtTheWindowsSizeAndIsDoneThen) {
    const fs::path shot = dir_ / "shot.png";
    const auto frontEnd = OpenFrontEnd(shot.string());
    EXPECT_EQ(PollAfter(*frontEnd, WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)), State::Running)
        << "a screenshot does not wait for the window to come back";
    EXPECT_EQ(PresentUntilDone(*frontEnd), 2);
    EXPECT_FALSE(frontEnd->ScreenshotFailed());
    const RgbaImage image = PngFile::Read(shot.string());
    EXPECT_EQ(image.width, 270);
    EXPECT_EQ(image.height, 480);
}

TEST_F(DesktopScreenshotTest, APictureTakenAfterAResizeHasTheNewSize) {
    const fs::path shot = dir_ / "resized.png";
    const auto frontEnd = OpenFrontEnd(shot.string());
    SDL_SetWindowSize(Window(), 480, 270);
    frontEnd->Poll();
    EXPECT_EQ(frontEnd->Screen().width, ScreenOfShape(480, 270).width);
    EXPECT_EQ(PresentUntilDone(*frontEnd), 2);
    const RgbaImage image = PngFile::Read(shot.string());
    EXPECT_EQ(image.width, 480);
    EXPECT_EQ(image.height, 270);
}

TEST_F(DesktopScreenshotTest, AScreenshotThatCannotBeSavedFailsTheRun) {
    const auto frontEnd = OpenFrontEnd((dir_ / "no-such-folder" / "shot.png").string());
    EXPECT_EQ(PresentUntilDone(*frontEnd), 2);
    EXPECT_TRUE(frontEnd->ScreenshotFailed());
}

}  // namespace
}  // namespace Halbrook::Desktop::Testing
