#include "app/windowed_game.h"

#include "app/session_input.h"

#include <SDL.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "platform/audio/recording_audio.h"
#include "platform/content/content_error.h"
#include "platform/content/content_path.h"
#include "platform/desktop/button_clicker.h"
#include "platform/desktop/desktop_view.h"
#include "platform/desktop/display_error.h"
#include "platform/desktop/game_screen.h"
#include "platform/desktop/offscreen_target.h"
#include "platform/desktop/openal_audio.h"
#include "platform/desktop/pause_clock.h"
#include "platform/desktop/png_file.h"
#include "platform/desktop/sdl_input_source.h"
#include "platform/desktop/sdl_window.h"
#include "platform/prefs/sqlite_prefs.h"
#include "platform/remote/file_remote_settings.h"
#include "platform/runtime/engine.h"
#include "scenes/game_scenes.h"

namespace Halbrook::App {
namespace {

using namespace Halbrook::Desktop;

// At most 120 frames a second when vsync does not hold the loop back.
constexpr double kShortestFrame = 1.0 / 120.0;

double SecondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Window events: closing, the fullscreen key, and going to and from the background.
void HandleWindowEvent(const SDL_Event& event, SdlWindow& window, PauseClock& clock,
                       bool& running) {
    switch (event.type) {
        case SDL_QUIT:
            running = false;
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.scancode == SDL_SCANCODE_F11 && event.key.repeat == 0)
                window.ToggleFullscreen();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            clock.SetMinimized(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            clock.SetMinimized(false);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    clock.SetMinimized(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    clock.SetMinimized(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    clock.SetFocused(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    clock.SetFocused(true);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

}  // namespace

int RunWindowed(const Options& options) {
    const bool screenshot = !options.screenshotPath.empty();
    if (screenshot && options.frames < 1) {
        std::cerr << "halbrook: --screenshot needs --frames N (1 or more): the frame to save\n";
        return 2;
    }
    const std::unique_ptr<SessionInput> session = SessionInput::Open(options);
    if (!session) return 2;
    std::optional<SoundBank> sounds;
    try {
        sounds = SoundBank::Load(ContentPath("sound_bank.yaml").string());
    } catch (const ContentError& error) {
        std::cerr << "halbrook: " << error.what() << '\n';
        return 2;
    }

    WindowSettings settings;
    if (options.screenGiven) {
        settings.width = options.screenWidth;
        settings.height = options.screenHeight;
    }
    // A screenshot is drawn off screen: nothing needs to be shown.
    settings.hidden = screenshot;
    settings.vsync = !screenshot;
    std::unique_ptr<SdlWindow> window;
    try {
        window = std::make_unique<SdlWindow>(settings);
    } catch (const DisplayError& error) {
        std::cerr << "halbrook: " << error.what()
                  << "; run it with --headless to play without a window\n";
        return 2;
    }

    GameScreen screen;
    int windowWidth = 0;
    int windowHeight = 0;
    window->WindowSize(windowWidth, windowHeight);
    screen.Resize(windowWidth, windowHeight);
    DesktopView view(*window, screen);
    std::unique_ptr<OffscreenTarget> offscreen;
    if (screenshot) {
        int width = 0;
        int height = 0;
        window->DrawableSize(width, height);
        offscreen = std::make_unique<OffscreenTarget>(width, height);
    }

    SqlitePrefs prefs(options.prefsPath.empty() ? SqlitePrefs::DefaultPath() : options.prefsPath);
    // A screenshot is silent: its run ends before a sound could be heard.
    std::unique_ptr<OpenAlAudio> speakers;
    RecordingAudio silence;
    if (!screenshot) speakers = std::make_unique<OpenAlAudio>(std::move(*sounds));
    IAudio& audio = speakers ? static_cast<IAudio&>(*speakers) : silence;
    FileRemoteSettings remoteSettings(ContentPath("remote_settings.txt").string());
    Engine engine(EngineServices{&audio, &prefs, &remoteSettings});
    engine.GetRandom().InitState(SeedFromClock());
    SdlInputSource deviceInput(screen);
    deviceInput.OpenDevices();
    ButtonClicker clicker;

    const ComponentRegistry registry = Scenes::MakeComponentRegistry();
    Scenes::RegisterScenes(engine, registry, Scenes::SceneOptions{options.seed});
    // The window opens at the main menu, where there is one.
    const int firstScene = options.scene;
    if (!engine.HasScene(firstScene)) {
        std::cerr << "halbrook: there is no scene " << firstScene << '\n';
        return 2;
    }
    engine.AddSceneLoadedHook([&](Scene&) { view.SceneChanged(); });
    engine.AddFrameHook([&](Engine& e) {
        int width = 0;
        int height = 0;
        window->DrawableSize(width, height);
        if (offscreen) {
            view.Draw(*e.ActiveScene(), offscreen->Framebuffer(), offscreen->Width(),
                      offscreen->Height());
        } else {
            view.Draw(*e.ActiveScene(), 0, width, height);
        }
    });
    engine.GetInput().screenWidth = screen.Width();
    engine.GetInput().screenHeight = screen.Height();
    try {
        engine.LoadScene(firstScene);
    } catch (const ContentError& error) {
        std::cerr << "halbrook: " << error.what() << '\n';
        return 2;
    }

    // A replay or a screenshot plays frames of the fixed length, as the headless game does.
    const bool fixedFrames = session->HasReplay() || screenshot;
    PauseClock clock;
    bool running = true;
    bool audioPaused = false;
    while (running) {
        const double frameStart = SecondsNow();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            HandleWindowEvent(event, *window, clock, running);
            view.HandleEvent(event);
            deviceInput.HandleEvent(event, view.WantsKeyboard());
        }
        const bool paused = clock.Paused() && !screenshot;
        if (paused != audioPaused && speakers) speakers->SetPaused(paused);
        audioPaused = paused;
        if (paused) {
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        window->WindowSize(windowWidth, windowHeight);
        screen.Resize(windowWidth, windowHeight);
        const float realSeconds = static_cast<float>(clock.Tick(SecondsNow()));
        deviceInput.Advance(realSeconds);

        InputState& input = engine.GetInput();
        const int64_t frame = engine.GetTime().frameCount;
        if (session->HasReplay()) {
            session->Play(frame, input);
            input.screenWidth = screen.Width();
            input.screenHeight = screen.Height();
        } else {
            deviceInput.Fill(frame, input);
            clicker.Feed(*engine.ActiveScene(), input);
        }
        session->Record(frame, input);
        engine.Frame(fixedFrames ? options.dt : realSeconds);

        if (screenshot && engine.GetTime().frameCount >= options.frames) {
            try {
                PngFile::Write(options.screenshotPath, offscreen->Read());
            } catch (const std::runtime_error& error) {
                std::cerr << "halbrook: " << error.what() << '\n';
                return 2;
            }
            return 0;
        }
        window->Swap();
        // Without vsync (or on a virtual display) frames would spin as fast as the machine
        // goes; a replay in the window plays at its own frame rate.
        if (!screenshot) {
            const double shortest = fixedFrames ? options.dt : kShortestFrame;
            const double left = shortest - (SecondsNow() - frameStart);
            if (left > 0.0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
        }
        if (options.frames >= 0 && engine.GetTime().frameCount >= options.frames) running = false;
        if (engine.QuitRequested()) running = false;
    }
    return 0;
}

}  // namespace Halbrook::App
