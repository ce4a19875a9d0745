// The arithmetic from a remote or content curve to the course laid: the input gives a score, the
// sizes of the scene's pools and a curve text for each obstacle's weight key, as a remote
// settings document would; the course is wired anew with pools of those sizes, and every chain
// of the gameplay scene then lays batches with those weights, the pools running low as batch
// follows batch, until all is handed back for the next input.
//
// Input: the first line is the score's distance in metres, then (optionally, separated by
// spaces) the obstacle, pickup, path and backdrop pool sizes: each is held to what content may
// give (0 to 1000), and sizes that together make more than kFuzzedPooledCopies copies are halved
// until they fit; sizes not given are the scene's own. Each further line is one curve text, for
// the catalogue's obstacles in order.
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
#include "procgen/elements/pool_size.h"
#include "procgen/proc_events.h"
#include "procgen/proc_gen_injector.h"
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
        SpawnData& spawn = *injector->spawnData;
        authoredPoolSizes = {spawn.obstaclePoolSize, spawn.pickupPoolSize, spawn.pathPoolSize,
                             spawn.backdropPoolSize};
    }

    // The four pool sizes of the scene's catalogue, in the input's order.
    std::array<int*, 4> PoolSizes() const {
        SpawnData& spawn = *injector->spawnData;
        return {&spawn.obstaclePoolSize, &spawn.pickupPoolSize, &spawn.pathPoolSize,
                &spawn.backdropPoolSize};
    }

    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    RecordingAudio audio;
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    ComponentRegistry registry;
    Flow::Injector* injector = nullptr;
    std::vector<std::pair<ProcGen::Elements::GridData*, std::array<float, 5>>> authored;
    std::array<int, 4> authoredPoolSizes{};
};

// A quarter of the scene's budget of pooled copies (seven times what the shipped scene makes):
// letting go of a whole scene's budget of copies takes the scene longer than an input may.
constexpr long long kFuzzedPooledCopies = ProcGen::Elements::kMaxScenePooledCopies / 4;

// Sets the pool sizes the first line gives after the metres, within a pool's and the scene's
// limits, and wires the course anew with them when they differ from the last input's. The
// copies let go leave the scene at once, as they would at the end of a frame.
void RebuildPools(Course& course, std::string_view sizesText) {
    const std::array<int*, 4> sizes = course.PoolSizes();
    std::array<int, 4> before{};
    for (std::size_t i = 0; i < sizes.size(); ++i)
        before[i] = *sizes[i];
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        int size = course.authoredPoolSizes[i];
        while (!sizesText.empty() && sizesText.front() == ' ')
            sizesText.remove_prefix(1);
        const auto [end, error] =
            std::from_chars(sizesText.data(), sizesText.data() + sizesText.size(), size);
        if (error != std::errc()) size = course.authoredPoolSizes[i];
        sizesText.remove_prefix(static_cast<std::size_t>(end - sizesText.data()));
        *sizes[i] = std::clamp(size, 0, ProcGen::Elements::kMaxPoolSize);
    }
    SpawnData& spawn = *course.injector->spawnData;
    while (spawn.PooledCopies() > kFuzzedPooledCopies) {
        for (int* size : sizes)
            *size /= 2;
    }
    bool changed = false;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        changed = changed || *sizes[i] != before[i];
    if (!changed) return;
    course.injector->wiring->procGenInjector->ResetObstacleBinds();
    course.engine.ActiveScene()->FlushDestroyed();
}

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
    const char* metresEnd =
        std::from_chars(lines[0].data(), lines[0].data() + lines[0].size(), metres).ptr;
    RebuildPools(course, lines[0].substr(static_cast<std::size_t>(metresEnd - lines[0].data())));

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
