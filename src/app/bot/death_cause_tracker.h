// Why the crusher caught the skater: what last held it up. Each frame it notes what the skater
// touches or stands in (a train, an arm, sand, a wall) and whether a bullet's blast has just
// knocked it back; when the run ends, the latest of those within a few seconds is the cause.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/vec3.h"

namespace Halbrook {
class Scene;
}

namespace Halbrook::App {

class DeathCauseTracker {
  public:
    // "blocked" (pinned against an obstacle), "explosion", "arm", "train", "sand", or
    // "outrun" when nothing held the skater up: it was simply too slow. A run that ends with
    // the skater fallen through the course (the watcher sees that) counts as "fell".
    static constexpr const char* kFell = "fell";
    static constexpr const char* kCauses[] = {"blocked", "explosion", "arm", "train",
                                              "sand",    "outrun",    kFell};

    // One frame of the run: the skater at `position` moving at `velocity`.
    void Observe(const Scene& scene, int64_t frame, Vec3 position, Vec3 velocity);
    // The cause of a catch at `frame`.
    std::string CauseAt(int64_t frame) const;

  private:
    void Note(const char* cause, int64_t frame);

    Vec3 lastVelocity_;
    bool seen_ = false;
    const char* hazard_ = nullptr;  // the latest that was not a wall
    int64_t hazardFrame_ = -1;
    int64_t blockedFrame_ = -1;
};

}  // namespace Halbrook::App
