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
//
// How the walks (Start, each FixedUpdate step, Update) choose whom to call:
// - A walk visits, in creation order, the components made before it began that override its
//   callback, and calls each one that is active and enabled (and, for FixedUpdate and Update,
//   has had its Start) at the moment the walk reaches it. So a component disabled by an earlier
//   one's callback in the same walk is skipped, and one enabled again before the walk reaches it
//   is called. Nothing is freed during a walk: Destroy waits for the end of the frame.
// - The Start walk reaches every component that overrides any of Start, FixedUpdate and Update,
//   whether or not it overrides Start itself: it marks the component's first frame.
// - ComponentOf tells the scene which of the three a class overrides, its own or an
//   intermediate base's (it reads them by name, so overrides are public). A class derived from
//   a component class without a ComponentOf of its own is walked in all three.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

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

// The frame callbacks a class overrides, as bits (Component::FrameCallbacks).
enum FrameCallback : unsigned {
    kStartCallback = 1u << 0,
    kFixedUpdateCallback = 1u << 1,
    kUpdateCallback = 1u << 2,
};
inline constexpr unsigned kAllFrameCallbacks =
    kStartCallback | kFixedUpdateCallback | kUpdateCallback;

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
    // Which of Start, FixedUpdate and Update the class overrides; the walks skip the others.
    virtual unsigned FrameCallbacks() const { return kAllFrameCallbacks; }

    GameObject& GetGameObject() const { return *gameObject_; }
    bool HasGameObject() const { return gameObject_ != nullptr; }
    Scene& GetScene() const;
    Engine& GetEngine() const;
    const Time& GetTime() const;
    Random& GetRandom() const;
    // This frame's input.
    const InputState& GetInput() const;

    bool IsEnabled() const { return enabled_; }
    // With OnEnable / OnDisable when the object is active.
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy (never for a template).
    bool IsActiveAndEnabled() const;

  protected:
    // Copies keep the fields but none of the lifecycle state.
    Component(const Component& other) : enabled_(other.enabled_) {}

  private:
    friend class ComponentLists;
    friend class GameObject;
    friend class Scene;

    GameObject* gameObject_ = nullptr;
    std::uint64_t order_ = 0;  // its place among its scene's live components; 0: not among them
    std::uint64_t kinds_ = 0;  // bit k: of the k-th component type its scene has looked up
    unsigned frameCallbacks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;
};

// The frame callbacks T overrides: a member that is still Component's is not overridden.
template <class T>
constexpr unsigned FrameCallbacksOf() {
    using Inherited = void (Component::*)();
    return (std::is_same_v<decltype(&T::Start), Inherited> ? 0u : kStartCallback) |
           (std::is_same_v<decltype(&T::FixedUpdate), Inherited> ? 0u : kFixedUpdateCallback) |
           (std::is_same_v<decltype(&T::Update), Inherited> ? 0u : kUpdateCallback);
}

// Gives a component class its Clone, TypeName and FrameCallbacks:
// `class Crusher : public ComponentOf<Crusher>`.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    const char* TypeName() const override { return Derived::kTypeName; }
    unsigned FrameCallbacks() const override {
        // A class derived from Derived may override more than Derived knows of.
        if (typeid(*this) != typeid(Derived)) return kAllFrameCallbacks;
        return FrameCallbacksOf<Derived>();
    }
};

}  // namespace Halbrook
