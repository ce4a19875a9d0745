// A small scene for the desktop tests: an engine with a scene built in the test, a camera
// looking straight down, and helpers to add lights and primitives.
#pragma once

#include <functional>

#include "platform/core/quat.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/engine.h"

namespace Halbrook::Desktop::Testing {

class SceneRig {
  public:
    SceneRig(int screenWidth = 200, int screenHeight = 200) : engine(EngineServices{}) {
        engine.GetInput().screenWidth = screenWidth;
        engine.GetInput().screenHeight = screenHeight;
        engine.RegisterScene(0, [](Scene&) {});
        engine.LoadScene(0);
    }

    Scene& TheScene() { return *engine.ActiveScene(); }

    // Straight down from 20 m up, `halfHeight` metres of the ground from the middle to the top.
    Camera& TopDownCamera(float halfHeight = 5.0f) {
        GameObject& object = TheScene().CreateObject("MainCamera");
        object.SetTag("MainCamera");
        object.GetTransform().SetPosition({0.0f, 20.0f, 0.0f});
        object.GetTransform().SetRotation(Quat::Euler(90.0f, 0.0f, 0.0f));
        Camera& camera = *object.AddComponent<Camera>();
        camera.orthographicSize = halfHeight;
        return camera;
    }

    Light& Sun(Vec3 eulerDegrees, ShadowMode shadows) {
        GameObject& object = TheScene().CreateObject("Sun");
        object.GetTransform().SetRotation(Quat::Euler(eulerDegrees));
        Light& light = *object.AddComponent<Light>();
        light.shadows = shadows;
        return light;
    }

    MeshRenderer& Add(Primitive primitive, Vec3 position, Vec3 scale, Color color) {
        GameObject& object = TheScene().CreateObject("Piece");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale(scale);
        MeshRenderer& renderer = *object.AddComponent<MeshRenderer>();
        renderer.primitive = primitive;
        renderer.color = color;
        return renderer;
    }

    // One frame of `seconds`, so that new components start and time moves.
    void Frame(float seconds = 1.0f / 60.0f) { engine.Frame(seconds); }

    Engine engine;
};

}  // namespace Halbrook::Desktop::Testing
