// A small engine with one empty scene for physics tests, with helpers that build the objects
// the tests need and a component that writes down every contact report it hears.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/runtime/engine.h"

namespace Halbrook::Testing {

// Writes "<listener> enter <other>", "... exit ..." and "... hit ..." lines into a journal.
class ContactJournal : public ComponentOf<ContactJournal> {
  public:
    static constexpr const char* kTypeName = "ContactJournal";

    explicit ContactJournal(std::vector<std::string>* journalToWrite) : journal(journalToWrite) {}

    std::vector<std::string>* journal = nullptr;
    std::vector<Collision> collisions;
    // Runs after each trigger-enter line is written.
    std::function<void(Collider&)> onTriggerEnter;

    void OnTriggerEnter(Collider& other) override {
        Write("enter", other);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Write("hit", *collision.collider);
        collisions.push_back(collision);
    }

  private:
    void Write(const char* what, Collider& other) {
        journal->push_back(GetGameObject().Name() + " " + what + " " +
                           other.GetGameObject().Name());
    }
};

class PhysicsScene {
  public:
    PhysicsScene() {
        engine.RegisterScene(0, [](Scene&) {});
        engine.LoadScene(0);
    }

    Scene& GetScene() { return *engine.ActiveScene(); }
    PhysicsWorld& World() { return PhysicsWorld::Of(GetScene()); }
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(0.02f);
    }

    GameObject& Object(const std::string& name, Vec3 position, GameObject* parent = nullptr) {
        GameObject& object = GetScene().CreateObject(name, parent);
        object.GetTransform().SetPosition(position);
        return object;
    }
    BoxCollider& Box(GameObject& object, Vec3 size, bool trigger = false) {
        auto* box = object.AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return *box;
    }
    SphereCollider& Sphere(GameObject& object, float radius, bool trigger = false) {
        auto* sphere = object.AddComponent<SphereCollider>();
        sphere->radius = radius;
        sphere->isTrigger = trigger;
        return *sphere;
    }
    // A dynamic body that floats unless told otherwise.
    RigidBody& Body(GameObject& object, float mass = 1.0f, bool gravity = false) {
        auto* body = object.AddComponent<RigidBody>();
        body->mass = mass;
        body->useGravity = gravity;
        body->angularDrag = 0.0f;
        return *body;
    }
    ContactJournal& Listen(GameObject& object) {
        return *object.AddComponent<ContactJournal>(&journal);
    }

    // Outlives the engine, whose shutdown still runs callbacks.
    std::vector<std::string> journal;
    Engine engine{EngineServices{}};
};

}  // namespace Halbrook::Testing
