/*
 * Hand-built SDL events go into an SdlInputSource, and the tests check the InputState that later
 * frames read back. The helpers fill in one mouse, finger or key event and hand it over at once;
 * Next then collects a single frame, so the order of helper and Next calls decides which events
 * share a frame. Key tilt is stepped by Advance, which a test calls before it reads the frame. The
 * window is 540 x 960 and the game's screen 1080 x 1920 with y pointing up, so expected positions
 * are doubled and flipped.
 */
#include "platform/desktop/sdl_input_source.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace Halbrook::Desktop {
namespace {

class SdlInputSourceTest : public ::testing::Test {
  protected:
    SdlInputSourceTest() { screen_.Resize(540, 960); }

    // SDL_Event is a union, so the coordinates must go into the member that belongs to `type`:
    // motion for a move, button for a press or release. `which` tells a real mouse (0) from the
    // mouse events SDL makes out of touches.
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
            event.motion.which = which;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
            event.button.which = which;
        }
        input_.HandleEvent(event, false);
    }
    // SDL gives finger positions as fractions of the window, measured from the top: y = 0.75
    // becomes (1 - 0.75) * 1920 = 480 in the game.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        input_.HandleEvent(event, false);
    }
    void Key(Uint32 type, SDL_Scancode code, bool keyboardTaken = false) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.scancode = code;
        input_.HandleEvent(event, keyboardTaken);
    }
    // Each call is a new frame with its own number. One-frame flags such as mouseDown are gone by
    // the next call, so checks about the same frame must share one returned state.
    InputState Next() {
        InputState state;
        input_.Fill(frame_++, state);
        return state;
    }

    GameScreen screen_;
    // Holds on to screen_ from construction, so it has to stay declared after it.
    SdlInputSource input_{screen_};
    int64_t frame_ = 0;
};

TEST_F(SdlInputSourceTest, TheMouseButtonIsTheFingerInGamePixels) {
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 720);
    InputState state = Next();
    EXPECT_TRUE(state.mouseDown);
    EXPECT_TRUE(state.mouseHeld);
    // x = 270 * 2 and y = (960 - 720) * 2.
    EXPECT_EQ(state.mousePosition, Vec2(540.0f, 480.0f));
    EXPECT_EQ(state.screenWidth, 1080);
    EXPECT_EQ(state.screenHeight, 1920);
    Mouse(SDL_MOUSEMOTION, 270, 360);
    state = Next();
    EXPECT_FALSE(state.mouseDown);
    EXPECT_TRUE(state.mouseHeld);
    EXPECT_EQ(state.mousePosition, Vec2(540.0f, 1200.0f));
    Mouse(SDL_MOUSEBUTTONUP, 270, 360);
    state = Next();
    EXPECT_TRUE(state.mouseUp);
    EXPECT_FALSE(state.mouseHeld);
}

TEST_F(SdlInputSourceTest, APressAndReleaseWithinOneFrameReachTheGameInTwo) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    Mouse(SDL_MOUSEBUTTONUP, 120, 100);
    // The press is delivered alone and the release waits for the next frame, each with its own
    // position: x = 100 gives 200 first, then x = 120 gives 240.
    const InputState first = Next();
    EXPECT_TRUE(first.mouseDown);
    EXPECT_FALSE(first.mouseUp);
    EXPECT_EQ(first.mousePosition, Vec2(200.0f, 1720.0f));
    const InputState second = Next();
    EXPECT_TRUE(second.mouseUp);
    EXPECT_EQ(second.mousePosition, Vec2(240.0f, 1720.0f));
    EXPECT_FALSE(Next().mouseUp);
}

TEST_F(SdlInputSourceTest, TheFirstTouchAloneIsTracked) {
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.75f);
    Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);  // a second finger: ignored
    InputState state = Next();
    ASSERT_EQ(state.touches.size(), 1u);
    EXPECT_EQ(state.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(state.touches[0].position, Vec2(540.0f, 480.0f));
    state = Next();
    ASSERT_EQ(state.touches.size(), 1u);
    EXPECT_EQ(state.touches[0].phase, TouchPhase::Stationary);
    Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f);
    Finger(SDL_FINGERMOTION, 7, 0.5f, 0.6f);
    // Two moves before one frame merge into a single Moved touch at the last place, y = 0.5 giving
    // 960; finger 8's move leaves no trace.
    Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    state = Next();
    EXPECT_EQ(state.touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(state.touches[0].position, Vec2(540.0f, 960.0f));
    Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    EXPECT_EQ(Next().touches[0].phase, TouchPhase::Ended);
    // An ended touch is reported for one frame and then leaves the list.
    EXPECT_TRUE(Next().touches.empty());
    // SDL's mouse copies of touches are not a second finger.
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID);
    EXPECT_FALSE(Next().mouseDown);
}

TEST_F(SdlInputSourceTest, ArrowsAndLettersTiltUnlessATextFieldHasTheKeyboard) {
    Key(SDL_KEYDOWN, SDL_SCANCODE_D);
    // One second is enough for the tilt to reach its full value of 1.
    input_.Advance(1.0f);
    EXPECT_FLOAT_EQ(Next().acceleration.x, 1.0f);
    Key(SDL_KEYUP, SDL_SCANCODE_D);
    Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
    input_.Advance(1.0f);
    EXPECT_FLOAT_EQ(Next().acceleration.x, -1.0f);
    Key(SDL_KEYUP, SDL_SCANCODE_LEFT);
    // The left arrow is up by now, so the tilt falls back to 0 unless the taken key counts.
    Key(SDL_KEYDOWN, SDL_SCANCODE_A, true);
    input_.Advance(1.0f);
    EXPECT_FLOAT_EQ(Next().acceleration.x, 0.0f);
}

TEST_F(SdlInputSourceTest, EscapeIsTheBackButtonForOneFrame) {
    Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(Next().backPressed);
    // No key-up was sent, so a key still held does not repeat the press.
    EXPECT_FALSE(Next().backPressed);
    Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK);
    EXPECT_TRUE(Next().backPressed);
}

TEST_F(SdlInputSourceTest, AnAccelerometerTiltsWhenTheKeysRest) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERSENSORUPDATE;
    event.csensor.sensor = SDL_SENSOR_ACCEL;
    // A pad rolled to the right: the push it feels leans towards its left (-x).
    event.csensor.data[0] = -0.5f * SDL_STANDARD_GRAVITY;
    event.csensor.data[1] = 0.85f * SDL_STANDARD_GRAVITY;
    input_.HandleEvent(event, false);
    const Vec3 acceleration = Next().acceleration;
    // The reading is divided by standard gravity and its sign turned: -0.5 g on the pad's x
    // becomes a tilt of +0.5.
    EXPECT_NEAR(acceleration.x, 0.5f, 1e-5f);
    EXPECT_NEAR(acceleration.y, -0.85f, 1e-5f);
    Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
    input_.Advance(1.0f);
    // The sensor still holds its last reading of 0.5, but a held key wins over it.
    EXPECT_FLOAT_EQ(Next().acceleration.x, -1.0f);
}

}  // namespace
}  // namespace Halbrook::Desktop
