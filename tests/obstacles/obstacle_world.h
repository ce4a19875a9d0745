// A small world for the obstacle tests: an engine with recording audio (and the remote settings
// a piece asks for when it is created), one scene with its physics world, helpers that build
// the objects the tests need, and frames of a fixed length.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/recording_audio.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace Halbrook::Testing {

class ObstacleWorld : public ::testing::Test {
  public:
    // The length of a test frame: one physics step each.
    static constexpr float kFrame = 0.02f;

  protected:
    ObstacleWorld() {
        Log::Clear();
        engine.RegisterScene(1, [](Scene&) {});
        engine.LoadScene(1);
    }

    Scene& scene() const { return *engine.ActiveScene(); }
    float Now() { return static_cast<float>(engine.GetTime().time); }
    void Frames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i)
            engine.Frame(seconds);
    }

    GameObject& Object(const std::string& name, Vec3 position, GameObject* parent = nullptr) {
        GameObject& object = scene().CreateObject(name, parent);
        object.GetTransform().SetPosition(position);
        return object;
    }
    // An object whose components wait for it to become active before they wake: set their
    // fields, then activate it, as a pool's copy of a template wakes with its settings.
    GameObject& Dormant(const std::string& name, Vec3 position) {
        GameObject& object = Object(name, position);
        object.SetActive(false);
        return object;
    }
    // A floating ball with a dynamic body, tagged as given.
    RigidBody& Ball(const std::string& name, const std::string& tag, Vec3 position,
                    float mass = 1.0f) {
        GameObject& object = Object(name, position);
        object.SetTag(tag);
        object.AddComponent<SphereCollider>()->radius = 0.25f;
        auto* body = object.AddComponent<RigidBody>();
        body->mass = mass;
        body->useGravity = false;
        body->angularDrag = 0.0f;
        return *body;
    }
    BoxCollider& TriggerBox(GameObject& object, Vec3 size) {
        auto* box = object.AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = true;
        return *box;
    }
    // The names of the events posted so far, in order.
    std::vector<std::string> Events() const { return audio.PostedEventNames(); }
    int ErrorCount(const std::string& text) const {
        int count = 0;
        for (const std::string& error : Log::Errors())
            count += error.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    RecordingAudio audio;
    MemoryRemoteSettings remote;
    Engine engine{EngineServices{&audio, nullptr, &remote}};
};

}  // namespace Halbrook::Testing
