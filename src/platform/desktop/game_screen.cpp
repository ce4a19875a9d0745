#include "platform/desktop/game_screen.h"

#include "platform/runtime/game_screen_shape.h"

namespace Halbrook::Desktop {

void GameScreen::Resize(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return;
    windowWidth_ = static_cast<float>(windowWidth);
    windowHeight_ = static_cast<float>(windowHeight);
    width_ = GameScreenOfShape(windowWidth_, windowHeight_).width;
    shownWidth_ = width_;
    shownHeight_ = kHeight;
}

void GameScreen::ShowGameOf(int width, int height) {
    if (width <= 0 || height <= 0) return;
    shownWidth_ = width;
    shownHeight_ = height;
}

Vec2 GameScreen::FromWindow(float x, float y) const {
    return FromFraction(x / windowWidth_, y / windowHeight_);
}

Vec2 GameScreen::FromFraction(float x, float y) const {
    return {x * static_cast<float>(width_), (1.0f - y) * static_cast<float>(kHeight)};
}

Vec2 GameScreen::ToWindow(Vec2 game) const {
    return {game.x / static_cast<float>(shownWidth_) * windowWidth_,
            (1.0f - game.y / static_cast<float>(shownHeight_)) * windowHeight_};
}

}  // namespace Halbrook::Desktop
