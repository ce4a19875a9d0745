// A look along the course for designers and tests: a headless front end on which the player is
// carried forward along the course centre at a steady speed as a ghost that touches nothing (no
// wall, coin, zone or crusher), with the crusher held where it stands, until it has passed a
// given z.
#pragma once

#include "platform/core/vec3.h"
#include "platform/runtime/headless_front_end.h"

namespace Halbrook {
class GameObject;
class RigidBody;
}  // namespace Halbrook

namespace Halbrook::Flow {
class Crusher;
}

namespace Halbrook::App {

class CoursePreview final : public FrontEnd {
  public:
    // The physics layer the ghost is moved to; it meets no layer.
    static constexpr int kGhostLayer = 31;

    CoursePreview(float metres, float metresPerSecond, float frameSeconds, ScreenSize screen);

    // False when the first scene has no run to preview: the loop then plays no frame.
    bool HasRun() const { return player_ != nullptr; }
    // The ghost has passed z = metres.
    bool Passed() const;

    // Before each frame: the ghost's next position and velocity.
    State Poll() override;
    float FrameSeconds() override { return headless_.FrameSeconds(); }
    ScreenSize Screen() override { return headless_.Screen(); }
    void FillInput(int64_t, const Scene&, InputState&) override {}
    // The first scene loaded: turns its player into the ghost.
    void SceneLoaded(Scene& scene) override;
    void Draw(Scene&) override {}
    // Done once the ghost has passed z = metres.
    bool Present(int64_t) override { return !Passed(); }
    void Pace(std::optional<double>) override {}

  private:
    bool Begin(Scene& scene);

    HeadlessFrontEnd headless_;
    bool sceneSeen_ = false;
    float metres_;
    float metresPerSecond_;
    GameObject* player_ = nullptr;
    RigidBody* body_ = nullptr;
    Flow::Crusher* crusher_ = nullptr;
    float ghostZ_ = 0.0f;
    Vec3 crusherPosition_;
};

}  // namespace Halbrook::App
