// A particle effect as data: what a renderer needs to draw its camera-facing quads, and a
// deterministic count of the particles it emits, so that headless runs and tests can see the
// emission. Emission runs while the system is playing and its emission is switched on, at
// rateOverTime × rateMultiplier particles per second of scaled game time.
#pragma once

#include <cstdint>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace Halbrook {

class ParticleSystem : public ComponentOf<ParticleSystem> {
  public:
    static constexpr const char* kTypeName = "ParticleSystem";

    bool playOnAwake = true;  // plays whenever its object becomes active
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;  // particles per second before the multiplier
    float rateMultiplier = 1.0f;
    int burstCount = 0;  // particles emitted at once by each Play()
    Color startColor;
    float startSize = 0.2f;      // metres
    float startLifetime = 1.0f;  // seconds
    float startSpeed = 1.0f;     // metres per second
    // Metres along the object's own x axis over which particles start, centred on the object
    // (a line of dust along a wall's foot); 0 starts them all at the object's place.
    float emitterWidth = 0.0f;

    void Play();
    // Ends emission; a later Play() starts it again.
    void Stop();
    bool IsPlaying() const { return state_.playing; }
    // Play() calls so far; a renderer starts a burst for each new one.
    int PlayCount() const { return state_.playCount; }
    // Particles the emission rate gave in the last frame (bursts not included).
    int EmittedThisFrame() const { return state_.emittedThisFrame; }
    // Every particle so far, bursts included.
    std::int64_t TotalEmitted() const { return state_.totalEmitted; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    // What the system has done is not part of its settings: a copy starts afresh.
    struct State {
        bool playing = false;
        int playCount = 0;
        float pending = 0.0f;  // the fraction of a particle carried into the next frame
        int emittedThisFrame = 0;
        std::int64_t totalEmitted = 0;
        State() = default;
        State(const State&) {}
        State& operator=(const State&) = delete;
    };
    State state_;
};

}  // namespace Halbrook
