// A small gameplay world for the piece tests: an engine with recording audio, in-memory remote
// settings and preferences, one scene, the movement broadcast and a score calculator that
// follows it, and the registry that knows every component of a piece.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/audio/recording_audio.h"
#include "platform/content/component_registry.h"
#include "platform/content/platform_components.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/runtime/engine.h"
#include "player/dynamic_move_data.h"
#include "player/events/move_events.h"
#include "procgen/elements/element_components.h"
#include "procgen/elements/grid_matrix.h"
#include "procgen/elements/grid_matrix_reader.h"
#include "score/score_calculator.h"

namespace Halbrook::ProcGen::Elements::Testing {

// A matrix from its text form, without a file.
inline std::unique_ptr<GridMatrix> MatrixFromText(const std::string& name,
                                                  const std::string& text) {
    std::istringstream stream(text);
    return GridMatrixReader::Read(stream, name + ".grid");
}

class PieceWorld : public ::testing::Test {
  protected:
    PieceWorld() {
        RegisterPlatformComponents(registry);
        RegisterElementComponents(registry);
        engine.RegisterScene(1, [](Scene&) {});
        engine.LoadScene(1);
        // A dormant sampler: the tests report movement themselves.
        GameObject& sampler = scene().CreateTemplate("Sampler");
        moveEvents =
            std::make_unique<Player::Events::MoveEvents>(*sampler.AddComponent<DynamicMoveData>());
        scoreCalculator = std::make_unique<Score::ScoreCalculator>(*moveEvents, prefs);
    }

    Scene& scene() { return *engine.ActiveScene(); }
    // Forward distance is score: reaching z = score gives that whole-number score.
    void ReachScore(float score) { moveEvents->NotifyPositionChanged({0.0f, 0.5f, score}); }

    RecordingAudio audio;
    MemoryRemoteSettings remote;
    MemoryPrefs prefs;
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    ComponentRegistry registry;
    std::unique_ptr<Player::Events::MoveEvents> moveEvents;
    std::unique_ptr<Score::ScoreCalculator> scoreCalculator;
};

}  // namespace Halbrook::ProcGen::Elements::Testing
