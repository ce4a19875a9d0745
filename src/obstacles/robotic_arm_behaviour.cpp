#include "obstacles/robotic_arm_behaviour.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/audio/audio.h"
#include "platform/content/component_registry.h"
#include "platform/core/quat.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "shared/required_reference.h"

namespace Halbrook {

namespace {

// The same angle in degrees, 0 (inclusive) to 360 (exclusive).
float WrapDegrees(float degrees) {
    // fmod keeps the sign of its first argument, so -30 stays -30 and becomes 330 below.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative remainder such as -0.000001 rounds to exactly 360 once 360 is added, which
    // the range excludes.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

void RoboticArmBehaviour::Awake() {
    rotationBaseYaw =
        RequiredReference(craneBase, kTypeName, "craneBase").GetTransform().Rotation().Yaw();
    if (sweepArc != nullptr)
        sweepArc->points.reserve(static_cast<std::size_t>(std::max(arcSegments, 1)) + 1);
}

void RoboticArmBehaviour::Update() {
    Rotate();
    DrawSweepArc();
}

float RoboticArmBehaviour::SweepLeft() const {
    const float swing = angleAmountCheckpoint - std::fabs(angleSinceLastCheckpoint);
    if (!counterClockwise) return swing;
    // An anticlockwise arm swings its checkpoint's worth, then settles back onto the multiple
    // of the checkpoint at or below where the swing ended.
    return swing + PastMultiple(WrapDegrees(rotationBaseYaw - swing));
}

float RoboticArmBehaviour::PastMultiple(float yaw) const {
    const float past = std::fmod(yaw, angleAmountCheckpoint);
    return angleAmountCheckpoint - past < kOnMultiple ? 0.0f : past;
}

void RoboticArmBehaviour::DrawSweepArc() {
    if (sweepArc == nullptr || !(angleAmountCheckpoint > 0.0f)) return;
    const Vec3 pivot =
        RequiredReference(craneBase, kTypeName, "craneBase").GetTransform().Position();
    const Quat boom =
        RequiredReference(craneHook, kTypeName, "craneHook").GetTransform().Rotation();
    const float left = SweepLeft() * (counterClockwise ? -1.0f : 1.0f);
    const int count = std::max(arcSegments, 1);
    const ArcDrawn now{true, pivot, boom, left, sweepReach, arcHeight, count};
    if (arcDrawn->Same(now)) return;
    *arcDrawn = now;
    Vec3 reach = boom * Vec3{0.0f, 0.0f, sweepReach};
    // A turning arm redraws its arc every frame: one turn a segment, applied point after point.
    const Quat segment = Quat::AngleAxis(left / static_cast<float>(count), Vec3::Up());
    sweepArc->points.clear();
    for (int i = 0; i <= count; ++i) {
        const Vec3 point = pivot + reach;
        sweepArc->points.push_back({point.x, arcHeight, point.z});
        reach = segment * reach;
    }
}

bool RoboticArmBehaviour::ArcDrawn::Same(const ArcDrawn& other) const {
    return drawn == other.drawn && pivot.x == other.pivot.x && pivot.y == other.pivot.y &&
           pivot.z == other.pivot.z && boom.x == other.boom.x && boom.y == other.boom.y &&
           boom.z == other.boom.z && boom.w == other.boom.w && left == other.left &&
           reach == other.reach && height == other.height && segments == other.segments;
}

void RoboticArmBehaviour::VisitFields(FieldVisitor& visitor) {
    ObsBehaviour::VisitFields(visitor);
    visitor.Ref("craneBase", craneBase);
    visitor.Ref("craneHook", craneHook);
    visitor.Field("speed", speed, {0, 720});
    visitor.Field("pauseTime", pauseTime, {0, 60});
    visitor.Field("angleAmountCheckpoint", angleAmountCheckpoint, {1, 360});
    visitor.Field("counterClockwise", counterClockwise);
    visitor.Field("angleWhenBrakingStarts", angleWhenBrakingStarts, {0, 360});
    visitor.Field("angleWhenBrakingStops", angleWhenBrakingStops, {0, 360});
    visitor.Ref("brakingVFX", brakingVFX);
    visitor.Ref("sweepArc", sweepArc);
    visitor.Field("sweepReach", sweepReach, {0, 100});
    visitor.Field("arcSegments", arcSegments, {1, 256});
    visitor.Field("arcHeight", arcHeight, {0, 10});
}

void RoboticArmBehaviour::Rotate() {
    const float deltaTime = GetTime().deltaTime;
    if (pauseTimer < pauseTime) {
        pauseTimer += deltaTime;
        if (pauseTimer >= pauseTime) isGoingToStartMoving = true;
        return;
    }
    // Without a checkpoint angle every yaw would be a checkpoint and the remainders undefined.
    if (!(angleAmountCheckpoint > 0.0f)) {
        throw std::logic_error("RoboticArmBehaviour.angleAmountCheckpoint must be above 0");
    }
    if (isGoingToStartMoving) {
        isGoingToStartMoving = false;
        Post(roboticArmSFXStart);
    }
    float step = speed * deltaTime * (counterClockwise ? -1.0f : 1.0f);
    const float turnedBefore = angleSinceLastCheckpoint;
    angleSinceLastCheckpoint = turnedBefore + step;
    const float yaw = rotationBaseYaw;
    if (CheckpointReached()) {
        Post(roboticArmSFXStop);
        step = counterClockwise ? -PastMultiple(yaw) : angleAmountCheckpoint - turnedBefore;
        PauseRotation();
    }
    UpdateBrakingVFX(yaw);
    rotationBaseYaw = WrapDegrees(yaw + step);
    Transform& hook = RequiredReference(craneHook, kTypeName, "craneHook").GetTransform();
    hook.SetRotation(Quat::Euler(0.0f, rotationBaseYaw, 0.0f));
    const Vec3 pivot =
        RequiredReference(craneBase, kTypeName, "craneBase").GetTransform().Position();
    hook.SetPosition(RotateAroundPivot(hook.Position(), pivot, {0.0f, step, 0.0f}));
}

bool RoboticArmBehaviour::CheckpointReached() const {
    // Anticlockwise turns count downwards from 0, hence the absolute value.
    return std::fabs(angleSinceLastCheckpoint) >= angleAmountCheckpoint;
}

void RoboticArmBehaviour::PauseRotation() {
    pauseTimer = 0.0f;
    angleSinceLastCheckpoint = 0.0f;
}

bool RoboticArmBehaviour::IsBraking(float currentAngle) const {
    // The yaw is kept from 0 to below 360, so the remainder is not negative: yaw 160 with
    // checkpoints of 90 gives 70, inside a band of 60 to 80.
    const float pastCheckpoint = std::fmod(currentAngle, angleAmountCheckpoint);
    return angleWhenBrakingStarts < pastCheckpoint && pastCheckpoint < angleWhenBrakingStops;
}

void RoboticArmBehaviour::UpdateBrakingVFX(float currentAngle) {
    RequiredReference(brakingVFX, kTypeName, "brakingVFX").emissionEnabled =
        IsBraking(currentAngle);
}

Vec3 RoboticArmBehaviour::RotateAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles) {
    return pivot + Quat::Euler(angles) * (point - pivot);
}

void RoboticArmBehaviour::Post(const std::string& eventName) {
    GetEngine().Audio().PostEvent(eventName, &GetGameObject());
}

namespace {
const ComponentRegistration<RoboticArmBehaviour> registration;
}  // namespace

}  // namespace Halbrook
