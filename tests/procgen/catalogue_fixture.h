// A scene with a catalogue whose piece templates are made in the test: one-cell-wide pieces of
// chosen lengths on matrices of chosen risk, so that a test knows every cell a batch can hold.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/recording_audio.h"
#include "platform/core/log.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/runtime/engine.h"
#include "player/dynamic_move_data.h"
#include "player/events/move_events.h"
#include "procgen/elements/backdrop.h"
#include "procgen/elements/coin.h"
#include "procgen/elements/grid_matrix.h"
#include "procgen/elements/path.h"
#include "procgen/proc_events.h"
#include "procgen/spawn_data.h"
#include "score/score_calculator.h"

namespace Halbrook::ProcGen::Testing {

class CatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::Clear();
        engine.RegisterScene(1, [](Scene&) {});
        engine.LoadScene(1);
        scene = engine.ActiveScene();
        spawnData = scene->CreateObject("Catalogue").AddComponent<SpawnData>();
    }

    // A matrix one cell wide: the root in row `rootZ` with a footprint `length` rows long, then
    // `trail` rows of `trailRisk` behind it.
    Elements::GridMatrix& Matrix(
        int length, int rootZ = 0, int trail = 0,
        Elements::NodeRiskState trailRisk = Elements::NodeRiskState::None) {
        auto& matrix = *matrices.emplace_back(std::make_unique<Elements::GridMatrix>());
        matrix.width = 1;
        matrix.height = rootZ + length + trail;
        matrix.concreteObjectWidth = 1;
        matrix.concreteObjectHeight = length;
        matrix.CreateMatrix();
        for (int row = rootZ + length; row < matrix.height; ++row)
            matrix.GetNode(row, 0).riskState = trailRisk;
        matrix.SetObjectRoot(matrix.GetNode(rootZ, 0));
        return matrix;
    }

    template <class T>
    T& Template(const std::string& name, Elements::GridMatrix& matrix) {
        auto& piece = *scene->CreateTemplate(name).AddComponent<T>();
        piece.gridMatrix = &matrix;
        piece.usesProgressiveWeight = false;
        return piece;
    }

    // One template of each kind: 4 m paths and backdrops, 1 m obstacles and coins.
    void OneOfEachKind() {
        spawnData->templates->pickups = {&Template<Elements::Coin>("Coin", Matrix(1))};
        spawnData->templates->obstacles = {&Template<Elements::GridData>("Wall", Matrix(1))};
        spawnData->templates->paths = {&Template<Elements::Path>("Path", Matrix(4))};
        spawnData->templates->backdrops = {&Template<Elements::Backdrop>("Backdrop", Matrix(4))};
    }

    void Move(float z) { moveEvents.NotifyPositionChanged({0.0f, 0.5f, z}); }

    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    RecordingAudio audio;
    // The pieces hold the matrices' addresses: the matrices outlive the scene.
    std::vector<std::unique_ptr<Elements::GridMatrix>> matrices;
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    Scene* scene = nullptr;
    SpawnData* spawnData = nullptr;

    DynamicMoveData dMoveData;
    Player::Events::MoveEvents moveEvents{dMoveData};
    ProcEvents procEvents{moveEvents};
    Score::ScoreCalculator scoreCalculator{moveEvents, prefs};
};

}  // namespace Halbrook::ProcGen::Testing
