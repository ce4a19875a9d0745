/*
 * Checks the mapping between window coordinates and a game picture that stays 1920 high while its
 * width follows the window's shape. Conversions and the safe area both depend on the last size
 * Resize accepted, though the insets may be stored before it is called.
 */
#include "platform/desktop/game_screen.h"

#include <gtest/gtest.h>

namespace Halbrook::Desktop {
namespace {

struct ScreenCase {
    int windowWidth;
    int windowHeight;
    int gameWidth;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in ScreenCase's namespace.
void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.windowWidth << "x" << c.windowHeight;
}

class GameScreenTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(GameScreenTest, IsAlways1920HighAndAsWideAsTheWindowsShape) {
    const ScreenCase c = GetParam();
    GameScreen screen;
    screen.Resize(c.windowWidth, c.windowHeight);
    EXPECT_EQ(screen.Height(), 1920);
    EXPECT_EQ(screen.Width(), c.gameWidth);
    // Corners: the window's top-left is the game's top-left, y grows upwards in the game.
    EXPECT_EQ(screen.FromWindow(0.0f, 0.0f), Vec2(0.0f, 1920.0f));
    EXPECT_EQ(
        screen.FromWindow(static_cast<float>(c.windowWidth), static_cast<float>(c.windowHeight)),
        Vec2(static_cast<float>(c.gameWidth), 0.0f));
    const Vec2 window = screen.ToWindow({300.0f, 500.0f});
    const Vec2 back = screen.FromWindow(window.x, window.y);
    EXPECT_NEAR(back.x, 300.0f, 1e-3f);
    EXPECT_NEAR(back.y, 500.0f, 1e-3f);
}

// The expected width is 1920 times the window's width over its height, in whole pixels: 1920 *
// 1920 / 1080 = 3413.3, so 3413.
INSTANTIATE_TEST_SUITE_P(Windows, GameScreenTest,
                         ::testing::Values(ScreenCase{540, 960, 1080}, ScreenCase{1080, 1920, 1080},
                                           ScreenCase{960, 960, 1920},
                                           ScreenCase{1920, 1080, 3413}));

TEST(GameScreenTest, AMinimisedWindowKeepsTheLastShape) {
    GameScreen screen;
    screen.Resize(540, 960);
    screen.Resize(0, 0);
    EXPECT_EQ(screen.Width(), 1080);
    // The fraction runs down from the top while game y grows upwards: 1920 * (1 - 0.25) = 1440.
    EXPECT_EQ(screen.FromFraction(0.5f, 0.25f), Vec2(540.0f, 1440.0f));
}

TEST(GameScreenTest, TheSafeAreaIsGivenInWindowPointsAndReadInGamePixels) {
    GameScreen screen;
    screen.SetSafeArea({0.0f, 90.0f, 0.0f, 60.0f});
    screen.Resize(1080, 1920);
    EXPECT_EQ(screen.SafeArea(), (SafeAreaInsets{0.0f, 90.0f, 0.0f, 60.0f}));
    // A 1280 x 720 window is 1920 game pixels high: 90 points are 240 pixels.
    screen.Resize(1280, 720);
    EXPECT_EQ(screen.SafeArea(), (SafeAreaInsets{0.0f, 240.0f, 0.0f, 160.0f}));
    // Each resize scales the stored window points afresh, not the previous result: 90 * 1920 / 960
    // = 180.
    screen.Resize(540, 960);
    EXPECT_EQ(screen.SafeArea(), (SafeAreaInsets{0.0f, 180.0f, 0.0f, 120.0f}));
}

}  // namespace
}  // namespace Halbrook::Desktop
