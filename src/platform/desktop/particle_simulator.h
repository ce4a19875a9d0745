// The particles behind every ParticleSystem's data: each frame a system emitted N particles
// (its count for the frame, plus a burst for each new Play()), this spawns N at the system's
// object (spread along its x axis over the emitter's width), flying out along its forward axis,
// then moves and ages them over game time. A particle lives on when its system stops or goes
// away. A system whose object went out this frame still bursts for the plays it had before (a
// bullet's blast as the bullet goes), and one that comes back does not burst again for plays
// already shown. A steady frame allocates nothing: the particles and the plays seen are kept in
// lists whose room stays from frame to frame.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/vec3.h"

namespace Halbrook {
class ParticleSystem;
}

namespace Halbrook::Desktop {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 0.2f;
    Color color;

    // Shrinks and fades to nothing over the particle's life.
    float Size() const;
    float Alpha() const;
};

class ParticleSimulator {
  public:
    ParticleSimulator();

    static constexpr std::size_t kMaxParticles = 4096;
    static constexpr float kGravity = 3.0f;  // metres per second squared, for falling sparks

    // `systems` are this frame's live systems, active or not, after their updates.
    void Advance(const std::vector<ParticleSystem*>& systems, float seconds);
    void Clear();
    const std::vector<Particle>& Particles() const { return particles_; }

  private:
    using SeenPlays = std::pair<const ParticleSystem*, int>;

    void Emit(const ParticleSystem& system, int count);
    // The plays already shown of `system` (0 for one not seen last frame).
    int SeenPlaysOf(const ParticleSystem* system) const;
    float NextUnit();

    std::vector<Particle> particles_;
    // Last frame's systems with the plays they had, sorted by address; the next frame's are
    // gathered beside them and swapped in.
    std::vector<SeenPlays> seenPlays_;
    std::vector<SeenPlays> nextSeenPlays_;
    std::uint32_t random_ = 0x9E3779B9u;
};

}  // namespace Halbrook::Desktop
