#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/time.h"

namespace Halbrook {

void ParticleSystem::Play() {
    state_.playing = true;
    ++state_.playCount;
    state_.totalEmitted += std::max(burstCount, 0);
}

void ParticleSystem::Stop() {
    state_.playing = false;
    state_.pending = 0.0f;
    state_.emittedThisFrame = 0;
}

void ParticleSystem::OnEnable() {
    // Sets the flag without calling Play, so enabling adds no burst and leaves playCount alone.
    if (playOnAwake) state_.playing = true;
}

void ParticleSystem::OnDisable() {
    Stop();
}

void ParticleSystem::Update() {
    state_.emittedThisFrame = 0;
    if (!state_.playing || !emissionEnabled) return;
    // A negative rate (a curve dipping below 0) emits nothing rather than taking particles back.
    const float rate = std::max(rateOverTime * rateMultiplier, 0.0f);
    state_.pending += rate * GetTime().deltaTime;
    // At 10 per second and 0.25 s a frame, 2.5 gives 2 and keeps 0.5; the next frame reaches 3.0
    // and gives 3.
    const float whole = std::floor(state_.pending);
    state_.pending -= whole;
    // Absurd rates stay countable instead of overflowing the counter.
    constexpr float kMaxPerFrame = 1e9f;
    state_.emittedThisFrame = static_cast<int>(std::min(whole, kMaxPerFrame));
    state_.totalEmitted += state_.emittedThisFrame;
}

void ParticleSystem::VisitFields(FieldVisitor& visitor) {
    visitor.Field("playOnAwake", playOnAwake);
    visitor.Field("emissionEnabled", emissionEnabled);
    visitor.Field("rateOverTime", rateOverTime, {0, 10000});
    visitor.Field("rateMultiplier", rateMultiplier, {0, 100});
    visitor.Field("burstCount", burstCount, {0, 10000});
    visitor.Field("startColor", startColor);
    visitor.Field("startSize", startSize, {0, 100});
    visitor.Field("startLifetime", startLifetime, {0, 60});
    visitor.Field("startSpeed", startSpeed, {0, 1000});
    visitor.Field("emitterWidth", emitterWidth, {0, 1000});
}

}  // namespace Halbrook
