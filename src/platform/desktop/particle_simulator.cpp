#include "platform/desktop/particle_simulator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"

namespace Halbrook::Desktop {
namespace {

// Particles fly out within this cone around the system's forward axis.
constexpr float kConeRadians = 0.6f;

bool BySystem(const std::pair<const ParticleSystem*, int>& a,
              const std::pair<const ParticleSystem*, int>& b) {
    return std::less<const ParticleSystem*>()(a.first, b.first);
}

}  // namespace

ParticleSimulator::ParticleSimulator() {
    particles_.reserve(kMaxParticles);
}

// Shrinks linearly: a start size of 0.2 is 0.15 after a quarter of the lifetime. Emit guarantees a
// lifetime above zero for the division.
float Particle::Size() const {
    return startSize * std::max(1.0f - age / lifetime, 0.0f);
}

float Particle::Alpha() const {
    return color.a * std::max(1.0f - age / lifetime, 0.0f);
}

void ParticleSimulator::Advance(const std::vector<ParticleSystem*>& systems, float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y -= kGravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    nextSeenPlays_.clear();
    for (const ParticleSystem* system : systems) {
        const int newPlays = system->PlayCount() - SeenPlaysOf(system);
        if (system->PlayCount() != 0) nextSeenPlays_.emplace_back(system, system->PlayCount());
        // An inactive system emits nothing of its own; its last plays still burst.
        const int emitted = system->IsActiveAndEnabled() ? system->EmittedThisFrame() : 0;
        Emit(*system, emitted + std::max(newPlays, 0) * std::max(system->burstCount, 0));
    }
    // Systems that went away are forgotten, so a new one at the same address starts afresh.
    std::sort(nextSeenPlays_.begin(), nextSeenPlays_.end(), BySystem);
    seenPlays_.swap(nextSeenPlays_);
}

int ParticleSimulator::SeenPlaysOf(const ParticleSystem* system) const {
    const auto found =
        std::lower_bound(seenPlays_.begin(), seenPlays_.end(), SeenPlays{system, 0}, BySystem);
    return found != seenPlays_.end() && found->first == system ? found->second : 0;
}

void ParticleSimulator::Clear() {
    particles_.clear();
    seenPlays_.clear();
    nextSeenPlays_.clear();
}

void ParticleSimulator::Emit(const ParticleSystem& system, int count) {
    // Written as a negation so that NaN is turned away along with zero and negative lifetimes.
    if (!(system.startLifetime > 0.0f)) return;
    const Transform& transform = system.GetGameObject().GetTransform();
    const Vec3 origin = transform.Position();
    const Quat rotation = transform.Rotation();
    // Particles beyond the cap are dropped, not queued. The subtraction cannot wrap, as only this
    // method adds particles.
    count = std::min<int>(count, static_cast<int>(kMaxParticles - particles_.size()));
    for (int i = 0; i < count; ++i) {
        // The square root spreads directions about evenly over the cone; without it they would
        // crowd around the axis.
        const float spread = kConeRadians * std::sqrt(NextUnit());
        const float around = 2.0f * std::numbers::pi_v<float> * NextUnit();
        const Vec3 local{std::sin(spread) * std::cos(around), std::sin(spread) * std::sin(around),
                         std::cos(spread)};
        Particle particle;
        particle.position = origin;
        if (system.emitterWidth > 0.0f) {
            particle.position +=
                rotation * Vec3::Right() * (system.emitterWidth * (NextUnit() - 0.5f));
        }
        // Speed varies from 0.6 to 1.4 times the system's value, and lifetime below from 0.7 to
        // 1.3 times.
        particle.velocity = rotation * local * (system.startSpeed * (0.6f + 0.8f * NextUnit()));
        particle.lifetime = system.startLifetime * (0.7f + 0.6f * NextUnit());
        particle.startSize = system.startSize;
        particle.color = system.startColor;
        particles_.push_back(particle);
    }
}

float ParticleSimulator::NextUnit() {
    // xorshift32: cheap, and apart from the game's seeded generator so drawing changes no run.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits fit a float exactly, so the result stays below 1. The state must never be
    // zero, or it would remain zero.
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

}  // namespace Halbrook::Desktop
