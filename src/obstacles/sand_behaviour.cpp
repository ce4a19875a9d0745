#include "obstacles/sand_behaviour.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/content/component_registry.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/engine.h"
#include "procgen/elements/grid_data.h"
#include "shared/required_reference.h"

namespace Halbrook {

void SandBehaviour::FixedUpdate() {
    AddForceToRBs();
}

void SandBehaviour::Update() {
    // Being in the trigger volume is not enough: in its corners beyond the radius the spray stops,
    // and the parameter keeps its last value until PlayerExits.
    if (PlayerInSand()) {
        GetEngine().Audio().SetParameter(sandRTPC, static_cast<float>(PlayerDistanceToRTPC()));
        ParticleSystem& spray = Spray();
        spray.emissionEnabled = true;
        spray.GetGameObject().GetTransform().SetPosition(player->GetTransform().Position());
    } else {
        Spray().emissionEnabled = false;
    }
}

void SandBehaviour::VisitFields(FieldVisitor& visitor) {
    ObsBehaviour::VisitFields(visitor);
    visitor.Field("slowdownMultiplier", slowdownMultiplier, {0, 20});
    visitor.Field("decorationSlowdownMultiplier", decorationSlowdownMultiplier, {0, 20});
    visitor.Ref("sandVFX", sandVFX);
}

void SandBehaviour::PlayerEnters(GameObject& enteringPlayer) {
    player = &enteringPlayer;
    LocalUpdater::PlayerEnters(enteringPlayer);
}

void SandBehaviour::PlayerExits(GameObject& leavingPlayer) {
    player = nullptr;
    // Update writes the parameter only while the player is in the sand, so the lowest value has to
    // be set here.
    GetEngine().Audio().SetParameter(sandRTPC, static_cast<float>(minSandRTPCValue));
    LocalUpdater::PlayerExits(leavingPlayer);
}

bool SandBehaviour::PlayerInSand() const {
    // The null test must come first, since PlayerDistance dereferences player.
    return player != nullptr && PlayerInDistance();
}

bool SandBehaviour::PlayerInDistance() const {
    return PlayerDistance() < Radius();
}

int SandBehaviour::PlayerDistanceToRTPC() const {
    // Update calls this only when the distance is below the radius, so the radius is above 0 here.
    // At 2.5 of a radius of 5, t is 0.5 and the value 25; fractions are cut off.
    const float t = std::clamp(PlayerDistance() / Radius(), 0.0f, 1.0f);
    const float value = static_cast<float>(maxSandRTPCValue) +
                        static_cast<float>(minSandRTPCValue - maxSandRTPCValue) * t;
    return static_cast<int>(value);
}

void SandBehaviour::AddForceToRBs() {
    for (RigidBody* body : currentlyContained) {
        const float multiplier = body->GetGameObject().CompareTag(playerTag)
                                     ? slowdownMultiplier
                                     : decorationSlowdownMultiplier;
        // The force grows with the velocity: a multiplier of 4 at 3 metres per second brakes with
        // 12. Vertical motion is braked too.
        body->AddForce(body->Velocity() * -1.0f * multiplier, ForceMode::Force);
    }
}

float SandBehaviour::Radius() const {
    const Vec2 footprint =
        RequiredReference(gridData, kTypeName, "gridData").GetConcreteDimensions();
    // A footprint of 6 by 8 gives the root of 9 + 16, a radius of 5.
    return std::sqrt((footprint.x / 2.0f) * (footprint.x / 2.0f) +
                     (footprint.y / 2.0f) * (footprint.y / 2.0f));
}

float SandBehaviour::PlayerDistance() const {
    const Vec3 playerPosition = player->GetTransform().Position();
    const Vec3 own = GetGameObject().GetTransform().Position();
    // The sand's position is raised to the player's height, so a jump does not change the
    // distance.
    return Vec3::Distance(playerPosition, {own.x, playerPosition.y, own.z});
}

ParticleSystem& SandBehaviour::Spray() const {
    return RequiredReference(sandVFX, kTypeName, "sandVFX");
}

namespace {
const ComponentRegistration<SandBehaviour> registration;
}  // namespace

}  // namespace Halbrook
