#include "obstacles/train_behaviour.h"

#include <cmath>

#include "platform/audio/audio.h"
#include "platform/content/component_registry.h"
#include "platform/core/quat.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "shared/required_reference.h"

namespace Halbrook::ProcGen::Elements::Obstacle {

void TrainBehaviour::Start() {
    SetBoundries();
}

void TrainBehaviour::Update() {
    Transform& carriage = TrainTransform();
    const float x = carriage.LocalPosition().x;
    ShowLights();
    if (isStopped) {
        stoppedFor += GetTime().deltaTime;
        return;
    }
    if (target.x * direction.x > x * direction.x) {
        const Vec3 travel = direction * trainSpeed * GetTime().deltaTime;
        carriage.SetPosition(carriage.Position() + carriage.Rotation() * travel);
        PlayBrakingVFX(std::fabs(target.x - carriage.LocalPosition().x));
    } else {
        StopBrakingVFX();
        GetEngine().Audio().PostEvent(stopTrainSFX, train);
        SwitchDirection();
    }
}

void TrainBehaviour::OnDisable() {
    if (!alreadySetBoundaries) return;
    TrainTransform().SetLocalPosition(leftPoint);
    isStopped = false;
    if (departureLights != nullptr) departureLights->SetActive(false);
    // Nothing else switches the sparks off before the next arrival: a train taken back while
    // braking would otherwise spark along its whole next run.
    StopBrakingVFX();
}

void TrainBehaviour::VisitFields(FieldVisitor& visitor) {
    ObsBehaviour::VisitFields(visitor);
    visitor.Ref("train", train);
    visitor.Field("trainSpeed", trainSpeed, {0, 50});
    visitor.Field("trainStoppageTime", trainStoppageTime, {0, 60});
    visitor.Ref("trainBrakingVFX", trainBrakingVFX);
    visitor.Ref("traingBrakingVFXPivot", traingBrakingVFXPivot);
    visitor.Field("brakingDistance", brakingDistance, {0, 1000});
    visitor.Ref("departureLights", departureLights);
    visitor.Field("departureWarning", departureWarning, {0, 60});
    visitor.Field("lightFlashRate", lightFlashRate, {0, 100});
}

void TrainBehaviour::ShowLights() {
    if (departureLights == nullptr) return;
    const float untilDeparture = trainStoppageTime - stoppedFor;
    const bool warning = isStopped && untilDeparture <= departureWarning;
    // On for the first half of each flash, from the warning's start.
    const float flashes = (departureWarning - untilDeparture) * lightFlashRate;
    departureLights->SetActive(warning && flashes - std::floor(flashes) < 0.5f);
}

void TrainBehaviour::SetBoundries() {
    const Vec3 authored = TrainTransform().LocalPosition();
    leftPoint = authored;
    // A train authored at x = -4 gets its other end at 4, with y and z unchanged. leftPoint is the
    // authored end even when that lies at positive x.
    rightPoint = {-authored.x, authored.y, authored.z};
    // The first run goes to the mirrored end, whichever side the train was authored on.
    direction = authored.x > 0.0f ? Vec3{-1, 0, 0} : Vec3{1, 0, 0};
    target = rightPoint;
    isStopped = false;
    alreadySetBoundaries = true;
}

void TrainBehaviour::SwitchDirection() {
    isStopped = true;
    stoppedFor = 0.0f;
    target = target == rightPoint ? leftPoint : rightPoint;
    direction = -direction;
    GetScene().GetRoutines().After(GetGameObject(), trainStoppageTime, [this] { SetOff(); });
}

void TrainBehaviour::SetOff() {
    GetEngine().Audio().PostEvent(playTrainSFX, train);
    isStopped = false;
}

bool TrainBehaviour::IsBraking(float distanceToTarget) const {
    return distanceToTarget < brakingDistance;
}

void TrainBehaviour::PlayBrakingVFX(float distanceToTarget) {
    // Called after each move, so the sparks begin in the first frame that ends within
    // brakingDistance: at 0.3 and speed 6, about 0.05 s before arrival.
    if (!IsBraking(distanceToTarget)) return;
    RequiredReference(trainBrakingVFX, kTypeName, "trainBrakingVFX").emissionEnabled = true;
    // Half a turn about the vertical axis when running towards negative x.
    const float facing = direction.x >= 0.0f ? 0.0f : 180.0f;
    RequiredReference(traingBrakingVFXPivot, kTypeName, "traingBrakingVFXPivot")
        .GetTransform()
        .SetLocalRotation(Quat::AngleAxis(facing, Vec3::Up()));
}

void TrainBehaviour::StopBrakingVFX() {
    RequiredReference(trainBrakingVFX, kTypeName, "trainBrakingVFX").emissionEnabled = false;
}

Transform& TrainBehaviour::TrainTransform() const {
    return RequiredReference(train, kTypeName, "train").GetTransform();
}

namespace {
const ComponentRegistration<TrainBehaviour> registration;
}  // namespace

}  // namespace Halbrook::ProcGen::Elements::Obstacle
