// An engine with the gameplay scene loaded, and dormant piece templates built in the test, for
// pool tests that clone real pieces; the course's progress, for what reads the score zone.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/prefs/memory_prefs.h"
#include "platform/runtime/engine.h"
#include "player/dynamic_move_data.h"
#include "player/events/move_events.h"
#include "procgen/course_progress.h"
#include "procgen/elements/grid_data.h"
#include "procgen/elements/grid_matrix.h"
#include "score/score_calculator.h"

namespace Halbrook::ProcGen::Testing {

class PieceRig : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.RegisterScene(1, [](Scene&) {});
        engine.LoadScene(1);
    }

    Scene& scene() { return *engine.ActiveScene(); }

    // A template whose piece `T` uses `matrix` and the fixed `weight`.
    template <class T = Elements::GridData>
    T& MakeTemplate(const std::string& name, Elements::GridMatrix& matrix, int weight = 1) {
        GameObject& root = scene().CreateTemplate(name);
        T& piece = *root.AddComponent<T>();
        piece.usesProgressiveWeight = false;
        piece.weight = weight;
        piece.gridMatrix = &matrix;
        return piece;
    }

    // The course's progress, from a score calculator of its own; made on first use.
    CourseProgress& Progress() {
        if (!progress) {
            GameObject& sampler = scene().CreateTemplate("Sampler");
            moveEvents = std::make_unique<Player::Events::MoveEvents>(
                *sampler.AddComponent<DynamicMoveData>());
            scoreCalculator = std::make_unique<Score::ScoreCalculator>(*moveEvents, prefs);
            progress = std::make_unique<CourseProgress>(*scoreCalculator);
        }
        return *progress;
    }
    float ScorePerMetre() {
        Progress();
        return scoreCalculator->scorePerMeterMultiplier;
    }

    Engine engine{EngineServices{}};

  private:
    MemoryPrefs prefs;
    std::unique_ptr<Player::Events::MoveEvents> moveEvents;
    std::unique_ptr<Score::ScoreCalculator> scoreCalculator;
    std::unique_ptr<CourseProgress> progress;
};

}  // namespace Halbrook::ProcGen::Testing
