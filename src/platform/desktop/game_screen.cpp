/*
 * Maps points between the window's top-left, y-down points and the game's bottom-left, y-up
 * pixels, dividing by sizes that Resize keeps above zero.
 */
#include "platform/desktop/game_screen.h"

#include <algorithm>
#include <cmath>

namespace Halbrook::Desktop {

void GameScreen::Resize(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return;
    windowWidth_ = static_cast<float>(windowWidth);
    windowHeight_ = static_cast<float>(windowHeight);
    // A 540 x 960 window gives 1920 * 540 / 960 = 1080; the minimum of 1 keeps ToWindow's division
    // defined.
    width_ = std::max(1, static_cast<int>(std::lround(kHeight * windowWidth_ / windowHeight_)));
}

Vec2 GameScreen::FromWindow(float x, float y) const {
    return FromFraction(x / windowWidth_, y / windowHeight_);
}

Vec2 GameScreen::FromFraction(float x, float y) const {
    return {x * static_cast<float>(width_), (1.0f - y) * static_cast<float>(kHeight)};
}

Vec2 GameScreen::ToWindow(Vec2 game) const {
    return {game.x / static_cast<float>(width_) * windowWidth_,
            (1.0f - game.y / static_cast<float>(kHeight)) * windowHeight_};
}

}  // namespace Halbrook::Desktop
