// A look along the course for designers and tests: a front end on which the player is carried
// forward along the course centre at a steady speed as a ghost that touches nothing (no wall,
// coin, zone or crusher), with the crusher held where it stands, until it has passed a given z.
// It drives the ghost and leaves the rest to the front end it wraps: headless (its own, for
// reports and tests) or the desktop window (to see the course, or a screenshot of it).
#pragma once

#include <optional>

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

    // Headless, on frames of `frameSeconds`.
    CoursePreview(float metres, float metresPerSecond, float frameSeconds, ScreenSize screen);
    // On `shown`, which polls, times, draws and shows the frames; it outlives the preview.
    CoursePreview(FrontEnd& shown, float metres, float metresPerSecond);

    // False when the first scene has no run to preview: the loop then plays no frame.
    bool HasRun() const { return player_ != nullptr; }
    // The ghost has passed z = metres.
    bool Passed() const;

    State Poll() override;
    // The frame's length; the ghost moves on by as much.
    float FrameSeconds() override;
    ScreenSize Screen() override { return shown_.Screen(); }
    // The ghost steers itself: no device input.
    void FillInput(int64_t, const Scene&, InputState&) override {}
    // The first scene loaded: turns its player into the ghost.
    void SceneLoaded(Scene& scene) override;
    void Draw(Scene& scene) override { shown_.Draw(scene); }
    // Done once the ghost has passed z = metres, or when the front end shown is done.
    bool Present(int64_t framesPlayed) override;
    void Pace(std::optional<double> frameSeconds) override { shown_.Pace(frameSeconds); }

  private:
    bool Begin(Scene& scene);
    void Steer(float seconds);

    std::optional<HeadlessFrontEnd> headless_;
    FrontEnd& shown_;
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
