// The desktop front end on a virtual display: how window events pause and close the game, and
// how a screenshot front end saves its frame.
#include "platform/desktop/desktop_front_end.h"
#include "platform/content/sound_bank_loader.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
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

// A hidden window: the display sends it no focus events of its own, so the test's are the only
// ones.
std::unique_ptr<DesktopFrontEnd> OpenFrontEnd(const std::string& screenshotPath = {}) {
    XvfbServer::Shared().UseInThisProcess();
    DesktopSettings settings;
    settings.window.hidden = true;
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

TEST_F(DesktopScreenshotTest, AScreenshotThatCannotBeSavedFailsTheRun) {
    const auto frontEnd = OpenFrontEnd((dir_ / "no-such-folder" / "shot.png").string());
    EXPECT_EQ(PresentUntilDone(*frontEnd), 2);
    EXPECT_TRUE(frontEnd->ScreenshotFailed());
}

}  // namespace
}  // namespace Halbrook::Desktop::Testing
