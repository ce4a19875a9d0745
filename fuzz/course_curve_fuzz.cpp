// The arithmetic from a remote or content curve to the course laid: the input gives a score and
// a curve text for each obstacle's weight key, as a remote settings document would; every
// chain of the gameplay scene then lays batches with those weights, the pools running low as
// batch follows batch, until all is handed back for the next input.
//
// Input: the first line is the score's distance in metres; each further line is one curve text,
// for the catalogue's obstacles in order.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "flow/injector.h"
#include "fuzz_input.h"
#include "platform/audio/recording_audio.h"
#include "platform/content/component_registry.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"
#include "procgen/elements/grid_data.h"
#include "procgen/proc_events.h"
#include "procgen/spawn_data.h"
#include "procgen/spawners/i_spawning.h"
#include "scenes/game_scenes.h"
#include "score/score_calculator.h"

namespace {

using namespace Halbrook;

struct Course {
    Course() : registry(Scenes::MakeComponentRegistry()) {
        Fuzz::QuietLog();
        Scenes::RegisterScenes(engine, registry, {"fuzz"});
        engine.LoadScene(Scenes::kGameplayScene);
        injector = engine.ActiveScene()->FindComponent<Flow::Injector>();
        for (ProcGen::Elements::GridData* piece : injector->spawnData->templates->obstacles) {
            authored.emplace_back(piece, piece->weightController.difficultyValues);
        }
    }

    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    RecordingAudio audio;
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    ComponentRegistry registry;
    Flow::Injector* injector = nullptr;
    std::vector<std::pair<ProcGen::Elements::GridData*, std::array<float, 5>>> authored;
};

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty() && lines.size() < 64) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Course course;
    Fuzz::QuietLog();
    const std::vector<std::string_view> lines = Lines(Fuzz::AsText(data, size));
    if (lines.empty()) return 0;
    float metres = 0.0f;
    std::from_chars(lines[0].data(), lines[0].data() + lines[0].size(), metres);

    MemoryRemoteSettings remote;
    for (std::size_t i = 0; i < course.authored.size(); ++i) {
        auto& [piece, values] = course.authored[i];
        piece->weightController.difficultyValues = values;
        if (i + 1 < lines.size()) {
            remote.Set(piece->weightController.remoteSettingsKey, std::string(lines[i + 1]));
            piece->weightController.CheckForRemoteUpdates(remote);
        }
    }
    Score::ScoreCalculator& score = *course.injector->wiring->scoreCalculator;
    score.Reset();
    score.OnPositionChanged({0.0f, 0.0f, metres});
    ProcGen::ProcEvents& events = *course.injector->wiring->procEvents;
    for (int batch = 0; batch < 4; ++batch) {
        for (ProcGen::SpawnerData& chain : events.spawners) {
            chain.spawner->SpawnGrid(100 + 50 * batch, ProcGen::SpawnerData::gridWidth, 40);
        }
    }
    events.DespawnAll();
    return 0;
}
