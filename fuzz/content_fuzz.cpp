// Content files, the YAML a designer writes: the input is loaded as a scene file and as a piece,
// each into a fresh scene of an engine with test services. Each load either succeeds or is
// refused with a ContentError; nothing else may escape, and nothing may crash.
#include <memory>
#include <string>

#include "fuzz_input.h"
#include "platform/audio/recording_audio.h"
#include "platform/content/content_error.h"
#include "platform/content/content_loader.h"
#include "platform/content/content_path.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/runtime/engine.h"
#include "procgen/elements/grid_matrix_library.h"
#include "procgen/elements/piece_loader.h"
#include "scenes/game_scenes.h"

namespace {

struct Game {
    Halbrook::RecordingAudio audio;
    Halbrook::MemoryPrefs prefs;
    Halbrook::MemoryRemoteSettings remote;
    Halbrook::Engine engine{Halbrook::EngineServices{&audio, &prefs, &remote}};
    Halbrook::ComponentRegistry registry = Halbrook::Scenes::MakeComponentRegistry();
    Halbrook::ProcGen::Elements::GridMatrixLibrary matrices{Halbrook::ContentPath("grids")};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace Halbrook;
    Fuzz::QuietLog();
    static Game game;
    const std::string file = Fuzz::WriteInput("content.yaml", data, size);
    try {
        const std::unique_ptr<Scene> scene = game.engine.NewScene(0);
        ContentLoader(game.registry).LoadObjects(*scene, file);
    } catch (const ContentError&) {
    }
    try {
        const std::unique_ptr<Scene> scene = game.engine.NewScene(1);
        ProcGen::Elements::PieceLoader(game.registry, game.matrices, game.remote)
            .LoadPiece(*scene, file);
    } catch (const ContentError&) {
    }
    game.audio.Clear();
    return 0;
}
