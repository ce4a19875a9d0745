// An engine with one empty scene loaded, for tests of render and widget components.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/runtime/engine.h"

namespace Halbrook::Testing {

class OneSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::Clear();
        engine.RegisterScene(0, [](Scene&) {});
        engine.LoadScene(0);
    }
    Scene& scene() { return *engine.ActiveScene(); }

    Engine engine{EngineServices{}};
};

}  // namespace Halbrook::Testing
