#include "app/game_session.h"

#include <chrono>
#include <iostream>

#include "platform/content/content_error.h"
#include "platform/content/content_path.h"
#include "platform/runtime/game_loop.h"
#include "scenes/game_scenes.h"

namespace Halbrook::App {
namespace {

int32_t SeedFromClock() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<int32_t>(ticks ^ (ticks >> 32));
}

}  // namespace

GameSession::GameSession(const Options& options, IAudio& audio, IPrefs& prefs)
    : options_(options),
      remoteSettings_(ContentPath("remote_settings.txt").string()),
      engine_(EngineServices{&audio, &prefs, &remoteSettings_}),
      registry_(Scenes::MakeComponentRegistry()) {
    engine_.GetRandom().InitState(SeedFromClock());
    Scenes::RegisterScenes(engine_, registry_, Scenes::SceneOptions{options.seed});
}

int GameSession::Play(FrontEnd& frontEnd, const SessionInput& input, int64_t frameLimit) {
    if (!engine_.HasScene(options_.scene)) {
        std::cerr << "halbrook: there is no scene " << options_.scene << '\n';
        return 2;
    }
    GameLoop loop(engine_, frontEnd, input.ForLoop(options_.dt));
    try {
        loop.LoadFirstScene(options_.scene);
    } catch (const ContentError& error) {
        std::cerr << "halbrook: " << error.what() << '\n';
        return 2;
    }
    loop.Run(frameLimit);
    return 0;
}

}  // namespace Halbrook::App
