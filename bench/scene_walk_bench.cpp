// The cost of the engine's own walks over a scene the size of the gameplay scene: 250 objects
// with five components each (1,250 in all, and a camera), most of them data the frame only reads
// (renderers, animators, markers) and only 12 with an Update of their own. No colliders: the
// physics step has nothing to do, so the frame is the starts, fixed steps and updates walks.
// Measured apart: one whole frame at 60 Hz, and the main camera lookup the game and the desktop
// frame make several times a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/engine.h"

namespace Halbrook {
namespace {

constexpr int kObjects = 250;
constexpr int kSpinnerEvery = 21;  // 12 of the 250 objects spin

// Data a front end reads: no frame callbacks of its own.
class Marker : public ComponentOf<Marker> {
  public:
    static constexpr const char* kTypeName = "Marker";
    int value = 0;
};

class Spinner : public ComponentOf<Spinner> {
  public:
    static constexpr const char* kTypeName = "Spinner";
    void Update() override {
        Transform& transform = GetGameObject().GetTransform();
        transform.SetLocalRotation(transform.LocalRotation() *
                                   Quat::Euler({0.0f, 90.0f * GetTime().deltaTime, 0.0f}));
    }
};

class WalkScene {
  public:
    WalkScene() {
        engine_.RegisterScene(0, [](Scene& scene) { Build(scene); });
        engine_.LoadScene(0);
        engine_.Frame(1.0f / 60.0f);  // every component has had its Start
    }

    Engine& TheEngine() { return engine_; }

  private:
    static void Build(Scene& scene) {
        for (int i = 0; i < kObjects; ++i) {
            GameObject& object = scene.CreateObject("Object" + std::to_string(i));
            object.GetTransform().SetPosition({static_cast<float>(i % 10), 0.0f, i * 0.5f});
            object.AddComponent<MeshRenderer>();
            object.AddComponent<Animator>();
            object.AddComponent<Marker>()->value = i;
            object.AddComponent<LineRenderer>();
            if (i % kSpinnerEvery == 0) {
                object.AddComponent<Spinner>();
            } else {
                object.AddComponent<Marker>();
            }
        }
        // The camera comes last, as the gameplay scene's comes after its course.
        GameObject& camera = scene.CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<Camera>();
    }

    Engine engine_{EngineServices{}};
};

void BM_EngineFrame(benchmark::State& state) {
    WalkScene scene;
    for (auto _ : state)
        scene.TheEngine().Frame(1.0f / 60.0f);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_MainCamera(benchmark::State& state) {
    WalkScene scene;
    const Scene& active = *scene.TheEngine().ActiveScene();
    for (auto _ : state)
        benchmark::DoNotOptimize(Camera::Main(active));
}
BENCHMARK(BM_MainCamera);

}  // namespace
}  // namespace Halbrook
