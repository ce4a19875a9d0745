// The screen as the game sees it, and how the window maps onto it. Whatever the window's size,
// the game's screen is 1920 pixels high and as wide as the window's shape makes it (a 9:16
// window is 1080 x 1920, game_screen_shape.h), origin bottom-left and y up: the widgets, authored
// for a phone's 1080 x 1920, keep their size and place on the window, and a replay recorded on a
// 1080 x 1920 screen plays the same in any 9:16 window. The device's safe-area insets are given in
// window points and read in game pixels.
#pragma once

#include "platform/core/vec2.h"
#include "platform/input/safe_area_insets.h"
#include "platform/runtime/game_screen_shape.h"

namespace Halbrook::Desktop {

class GameScreen {
  public:
    static constexpr int kHeight = kGameScreenHeight;

    // `windowWidth` x `windowHeight` in window points (top-left origin, what mouse events
    // use). A window shrunk to nothing (minimised) keeps the last shape.
    void Resize(int windowWidth, int windowHeight);
    // The edges the device covers, in window points; they stay through resizes.
    void SetSafeArea(SafeAreaInsets windowInsets) { windowInsets_ = windowInsets; }

    // The game plays on a `width` x `height` screen of its own this frame (a replay's): its
    // pixels are shown scaled to the window's height. Resize goes back to the window's screen.
    void ShowGameOf(int width, int height);

    int Width() const { return width_; }
    int Height() const { return kHeight; }
    // A window point in game pixels.
    Vec2 FromWindow(float x, float y) const;
    // A point given as fractions of the window (0..1, top-left origin), as touches are.
    Vec2 FromFraction(float x, float y) const;
    // A game pixel as a window point.
    Vec2 ToWindow(Vec2 game) const;
    // Window points per game pixel.
    float Scale() const { return windowHeight_ / static_cast<float>(shownHeight_); }
    // The safe-area insets in game pixels.
    SafeAreaInsets SafeArea() const { return windowInsets_.Scaled(kHeight / windowHeight_); }

  private:
    float windowWidth_ = 540.0f;
    float windowHeight_ = 960.0f;
    int width_ = 1080;
    // The game's screen as drawn: the window's own (width_ x kHeight) unless ShowGameOf said.
    int shownWidth_ = 1080;
    int shownHeight_ = kHeight;
    SafeAreaInsets windowInsets_;
};

}  // namespace Halbrook::Desktop
