// The frame loop, the same for every front end: poll the front end, take this frame's input
// (the device's, or a replay's in its place, recorded when asked; a touch that begins on a
// widget is the widgets' alone, touch_router.h), run the engine's frame
// (which draws through the front end), present it, and pace. A replay's frames last the times
// it recorded, or its fixed length where it has none, whatever the front end's clock says, and
// on the screen it recorded, whatever the front end's screen, so a replay plays the same
// everywhere.
#pragma once

#include <cstdint>
#include <limits>

#include "platform/runtime/engine.h"
#include "platform/runtime/front_end.h"
#include "platform/ui/touch_router.h"

namespace Halbrook {

class IInputSource;
class ReplayRecorder;

// The session's input besides the front end's device.
struct LoopInput {
    // Plays in place of the device's input; each of its frames lasts the time it recorded,
    // or replayFrameSeconds when it recorded none.
    IInputSource* replay = nullptr;
    float replayFrameSeconds = 1.0f / 60.0f;
    // Writes every frame's input and time as the game got them, from the device or the replay.
    ReplayRecorder* recorder = nullptr;
};

class GameLoop {
  public:
    static constexpr int64_t kNoFrameLimit = std::numeric_limits<int64_t>::max();

    // From now on the engine's frames draw through `frontEnd`, and its scene loads reach it:
    // the loop and the front end must outlive every frame and scene load the engine runs.
    GameLoop(Engine& engine, FrontEnd& frontEnd, LoopInput input = {});

    // Loads the first scene at the front end's screen size (scenes lay out their widgets as
    // they are built). Throws what the scene's builder throws.
    void LoadFirstScene(int index);
    // Plays frames until the front end is closed or done, the game asks to quit, or the engine
    // has played `frameLimit` frames in all.
    void Run(int64_t frameLimit = kNoFrameLimit);

  private:
    // The front end's screen, or the one a replay recorded for `frame`.
    void TakeScreen(int64_t frame);

    Engine& engine_;
    FrontEnd& frontEnd_;
    LoopInput input_;
    TouchRouter router_;
};

}  // namespace Halbrook
