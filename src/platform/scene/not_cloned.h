// A component's runtime state (its wiring, owned helpers, handles, threads, queues): what a clone
// must not take. A copy of the wrapper holds a default-constructed T, so a component keeps such
// state in a NotCloned member (one struct of it per class, reached with `->`) and its
// compiler-generated copy constructor copies exactly the fields VisitFields lists, while the
// clone's runtime state starts afresh. Moving gives a fresh T too: the state stays with the
// object that made it, which is often known by address (handlers, the physics world's entries).
// Components are never assigned, and neither is this.
#pragma once

namespace Halbrook {

template <class T>
class NotCloned {
  public:
    NotCloned() = default;
    NotCloned(const NotCloned&) {}
    NotCloned& operator=(const NotCloned&) = delete;

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

  private:
    T value_ = T();
};

}  // namespace Halbrook
