#include "platform/runtime/game_loop.h"

#include "platform/input/input_source.h"
#include "platform/input/replay_recorder.h"

namespace Halbrook {

GameLoop::GameLoop(Engine& engine, FrontEnd& frontEnd, LoopInput input)
    : engine_(engine), frontEnd_(frontEnd), input_(input) {
    engine_.AddSceneLoadedHook([this](Scene& scene) { frontEnd_.SceneLoaded(scene); });
    engine_.AddFrameHook([this](Engine& engine) { frontEnd_.Draw(*engine.ActiveScene()); });
}

void GameLoop::LoadFirstScene(int index) {
    TakeScreen(0);
    engine_.LoadScene(index);
}

void GameLoop::Run(int64_t frameLimit) {
    InputState& input = engine_.GetInput();
    while (!engine_.QuitRequested() && engine_.GetTime().frameCount < frameLimit) {
        const FrontEnd::State state = frontEnd_.Poll();
        if (state == FrontEnd::State::Closed) return;
        if (state == FrontEnd::State::Paused) continue;
        const float realSeconds = frontEnd_.FrameSeconds();

        // Input: the device's, or the replay's in its place; the screen is the front end's.
        const int64_t frame = engine_.GetTime().frameCount;
        TakeScreen(frame);
        input.ClearFrameEvents();
        if (input_.replay) {
            input_.replay->Fill(frame, input);
        } else {
            frontEnd_.FillInput(frame, *engine_.ActiveScene(), input);
        }
        // A replay's frame lasts as long as it did when recorded, or the fixed length.
        const float frameSeconds =
            input_.replay ? input_.replay->FrameSeconds(frame).value_or(input_.replayFrameSeconds)
                          : realSeconds;
        // Who owns the finger is settled on the scene the player saw; a tap on a button clicks
        // it (a replay brings its own clicks). The recording keeps the finger as it was.
        router_.Claim(*engine_.ActiveScene(), input, input_.replay == nullptr);
        if (input_.recorder) input_.recorder->Record(frame, input, frameSeconds);
        router_.HandOver(input);

        // The engine's frame; it draws through the front end before a requested scene load.
        engine_.Frame(frameSeconds);

        if (!frontEnd_.Present(engine_.GetTime().frameCount)) return;
        frontEnd_.Pace(input_.replay ? std::optional<double>(frameSeconds) : std::nullopt);
    }
}

void GameLoop::TakeScreen(int64_t frame) {
    const ScreenSize screen = frontEnd_.Screen();
    InputState& input = engine_.GetInput();
    input.screenWidth = screen.width;
    input.screenHeight = screen.height;
    input.safeArea = screen.safeArea;
    // A replay plays on the screen it was recorded on, so it plays the same on any other.
    if (!input_.replay) return;
    if (const std::optional<RecordedScreen> recorded = input_.replay->Screen(frame)) {
        frontEnd_.PlaysOn(*recorded);
        input.screenWidth = recorded->width;
        input.screenHeight = recorded->height;
        input.safeArea = recorded->safeArea;
    }
}

}  // namespace Halbrook
