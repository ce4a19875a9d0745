// The physics world of one scene (Bullet inside).
#pragma once

#include <memory>

namespace Halbrook {

class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Syncs objects moved by code into the world, steps it, reads dynamic bodies back and
    // reports trigger and collision contacts.
    void Step(float fixedDeltaTime);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Halbrook
