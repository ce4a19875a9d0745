// Components: the behaviour attached to a game object, called back by the engine.
//
// Callback order, as the engine guarantees it:
//   Awake        once, at once when the component is added to (or cloned with) an object that is
//                active in the hierarchy; otherwise when that object first becomes active.
//   OnEnable     after Awake, and each time the object becomes active in the hierarchy again.
//   Start        once, at the start of the first frame in which the component is active,
//                before any of its FixedUpdate or Update calls.
//   FixedUpdate  each fixed 0.02 s step of game time, then the physics step and its contacts:
//                OnTriggerEnter / OnTriggerExit / OnCollisionEnter.
//   Update       each frame, in the order the components were created.
//   OnDisable    when the object, or any parent, is deactivated; its colliders leave the
//                physics world without trigger-leave reports.
//   OnDestroy    when the object is destroyed or its scene is unloaded (after OnDisable).
// A component created during a frame's walk is first walked in the next frame. Templates are
// dormant: their components get no callbacks at all. An exception escaping a callback is logged
// with the object's name and the frame goes on with the next component.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/field_visitor.h"

namespace Halbrook {

class Collider;
struct Collision;
class Engine;
class GameObject;
class Scene;
struct Time;
class Random;
struct InputState;

class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

    // The component's tunable fields and references, each named once.
    virtual void VisitFields(FieldVisitor& /*visitor*/) {}
    // A copy of this component (fields and references as they are; remapped by the cloner).
    virtual std::unique_ptr<Component> Clone() const = 0;
    // The type's name as content files use it.
    virtual const char* TypeName() const = 0;

    GameObject& GetGameObject() const { return *gameObject_; }
    bool HasGameObject() const { return gameObject_ != nullptr; }
    Scene& GetScene() const;
    Engine& GetEngine() const;
    const Time& GetTime() const;
    Random& GetRandom() const;
    // This frame's input.
    const InputState& GetInput() const;

    bool enabled = true;
    // Changes `enabled`, with OnEnable / OnDisable when the object is active.
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy (never for a template).
    bool IsActiveAndEnabled() const;

  protected:
    // Copies keep the fields but none of the lifecycle state.
    Component(const Component& other) : enabled(other.enabled) {}

  private:
    friend class GameObject;
    friend class Scene;

    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
};

// Gives a component class its Clone and TypeName: `class Crusher : public ComponentOf<Crusher>`.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    const char* TypeName() const override { return Derived::kTypeName; }
};

}  // namespace Halbrook
