// An engine with the gameplay scene loaded, and dormant piece templates built in the test, for
// pool tests that clone real pieces.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/engine.h"
#include "procgen/elements/grid_data.h"
#include "procgen/elements/grid_matrix.h"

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

    Engine engine{EngineServices{}};
};

}  // namespace Halbrook::ProcGen::Testing
