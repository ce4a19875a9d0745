// A player that plays the gameplay scene by itself, through the same input a replay gives:
// swipes (a touch that begins and, the next frame, ends) and the device's tilt. Fed to the frame
// loop in place of a replay, so that a recorder writes its run as an ordinary replay.
//
// It reads the course (the obstacle batches the mapper laid, and the obstacles that move), the
// skater's position, speed and stamina and the crusher. Each look, it charts the way through the
// blocked cells ahead, aims at the next gap on it (slowing when it must get far across first),
// picks a speed along the course that keeps clear of the trains, arms and bullets it sees
// coming, and flings for that velocity when the change is large and its stamina pays for a
// good part of it; between flings it tilts towards that heading.
//
// The skill (0 to 1) sets how well it plays: at 1 it looks often and far ahead and aims
// exactly; lower, it looks less often and less far, and its swipes miss their aim by a
// random amount, drawn from its own generator seeded by the run's seed, so a seed and a skill
// always play the same run.
//
// Two simple players come with it, for measuring the course against them: one that starts the
// run with a small swipe and then does nothing, and one that only ever flings straight ahead,
// as far as its stamina allows, three times a second (as fast as a hand swipes).
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "app/bot/hazard_field.h"
#include "platform/core/vec2.h"
#include "platform/core/vec3.h"
#include "platform/input/input_source.h"

namespace Halbrook {
class Engine;
class Scene;
}  // namespace Halbrook

namespace Halbrook::Flow {
class Injector;
}

namespace Halbrook::App {

class CourseRecorder;

class BotPlayer final : public IInputSource {
  public:
    enum class Style { Skilled, Idle, Straight };

    // "bot", "idle" or "straight"; nothing for another name.
    static std::optional<Style> ParseStyle(const std::string& name);

    BotPlayer(Engine& engine, const CourseRecorder& course, Style style, float skill,
              const std::string& seed);

    void Fill(int64_t frame, InputState& state) override;

  private:
    struct Plan {
        Vec3 velocity;  // the velocity aimed at (y unused)
        bool fling = false;
    };

    // The skilled player's choice of a velocity, from what it sees now.
    Plan Choose(const Flow::Injector& injector, Vec3 position, Vec3 velocity, float stamina);
    // Whether skating from `position` at `velocity`, sideways until over `stopAtX` and then
    // straight on, meets a moving obstacle within the look-ahead.
    bool MovingHitAhead(Vec3 position, Vec3 velocity, float stopAtX) const;
    // Begins a swipe that changes the skater's velocity by `change` (metres per second, the
    // skater's horizontal plane), as far as the stamina allows; it ends the next frame.
    void Swipe(const Scene& scene, const Flow::Injector& injector, Vec3 change, float stamina,
               InputState& state);

    Engine& engine_;
    HazardField hazards_;
    Style style_;
    float skill_;
    std::mt19937 random_;

    std::optional<Vec2> releaseAt_;  // a swipe begun last frame ends here
    int64_t lastLook_ = -1000;
    int64_t lastFling_ = -1000;
    Vec3 heading_{0.0f, 0.0f, 1.0f};
    float drag_ = 0.0f;  // the skater's, as its body has it
    float tilt_ = 0.0f;
};

}  // namespace Halbrook::App
