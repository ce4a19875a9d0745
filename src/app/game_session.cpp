#include "app/game_session.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/content/content_error.h"
#include "platform/content/content_path.h"
#include "platform/core/escaped_text.h"
#include "platform/core/log.h"
#include "platform/remote/file_remote_settings.h"
#include "platform/remote/http_transport.h"
#include "platform/runtime/game_loop.h"
#include "scenes/game_scenes.h"

namespace Halbrook::App {
namespace {

int32_t SeedFromClock() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<int32_t>(ticks ^ (ticks >> 32));
}

// The address in content/remote_settings_url.txt: its first line that is not blank or a
// comment, trimmed; empty when there is none.
std::string ConfiguredRemoteAddress() {
    std::ifstream file(ContentPath("remote_settings_url.txt"));
    std::string line;
    while (std::getline(file, line)) {
        line = line.substr(0, line.find('#'));
        const auto first = line.find_first_not_of(" \t\r");
        if (first != std::string::npos)
            return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
    }
    return {};
}

std::unique_ptr<IRemoteSettings> OpenRemoteSettings(const Options& options, IPrefs& prefs,
                                                    HttpRemoteSettings*& fetched) {
    const std::string source =
        options.remoteSettings.empty() ? ConfiguredRemoteAddress() : options.remoteSettings;
    if (source.find("://") != std::string::npos) {
        if (std::unique_ptr<IHttpTransport> transport = MakePlatformHttpTransport()) {
            auto remote = std::make_unique<HttpRemoteSettings>(source, prefs, std::move(transport));
            fetched = remote.get();
            return remote;
        }
        Log::Error(
            "Remote settings: this build fetches nothing from an address; the game plays "
            "on the settings it ships with");
        return std::make_unique<FileRemoteSettings>(ContentPath("remote_settings.txt").string());
    }
    return std::make_unique<FileRemoteSettings>(
        source.empty() ? ContentPath("remote_settings.txt").string() : source);
}

}  // namespace

GameSession::GameSession(const Options& options, IAudio& audio, IPrefs& prefs)
    : options_(options),
      remoteSettings_(OpenRemoteSettings(options, prefs, fetchedRemoteSettings_)),
      engine_(EngineServices{&audio, &prefs, remoteSettings_.get()}),
      registry_(Scenes::MakeComponentRegistry()) {
    // A fetched document answers from the frame it arrives in; the owners that asked before
    // it take it at their next start.
    if (fetchedRemoteSettings_ != nullptr) {
        engine_.AddFrameHook([remote = fetchedRemoteSettings_](Engine&) { remote->TakeArrived(); });
    }
    engine_.GetRandom().InitState(SeedFromClock());
    Scenes::RegisterScenes(engine_, registry_, Scenes::SceneOptions{options.seed});
}

int GameSession::Play(FrontEnd& frontEnd, const SessionInput& input, int64_t frameLimit) {
    return Play(frontEnd, input.ForLoop(options_.dt), frameLimit);
}

int GameSession::Play(FrontEnd& frontEnd, LoopInput input, int64_t frameLimit) {
    if (!engine_.HasScene(options_.scene)) {
        std::cerr << "halbrook: there is no scene " << options_.scene << '\n';
        return 2;
    }
    GameLoop loop(engine_, frontEnd, input);
    // Any scene load may meet unusable content, the first one or one asked for during play
    // (Play from the menu, Quit back to it): the session ends with the file and line.
    try {
        loop.LoadFirstScene(options_.scene);
        loop.Run(frameLimit);
    } catch (const ContentError& error) {
        std::cerr << "halbrook: " << EscapeControls(error.what()) << '\n';
        return 2;
    }
    return 0;
}

}  // namespace Halbrook::App
