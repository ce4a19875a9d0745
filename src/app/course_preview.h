// A look along the course for designers and tests: the player is carried forward along the
// course centre at a steady speed as a ghost that touches nothing (no wall, coin, zone or
// crusher), with the crusher held where it stands, until it has passed a given z.
#pragma once

#include "platform/core/vec3.h"

namespace Halbrook {
class Engine;
class GameObject;
class RigidBody;
}  // namespace Halbrook

namespace Halbrook::Flow {
class Crusher;
}

namespace Halbrook::App {

class CoursePreview {
  public:
    // The physics layer the ghost is moved to; it meets no layer.
    static constexpr int kGhostLayer = 31;

    CoursePreview(float metres, float metresPerSecond);

    // After the gameplay scene has loaded: turns the player into the ghost. Returns false when
    // the active scene has no run to preview.
    bool Begin(Engine& engine);
    // Before each frame of `seconds`: the ghost's next position and velocity.
    void Step(float seconds);
    // The ghost has passed z = metres.
    bool Passed() const;

  private:
    float metres_;
    float metresPerSecond_;
    GameObject* player_ = nullptr;
    RigidBody* body_ = nullptr;
    Flow::Crusher* crusher_ = nullptr;
    float ghostZ_ = 0.0f;
    Vec3 crusherPosition_;
};

}  // namespace Halbrook::App
