#include "app/bot/death_cause_tracker.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "obstacles/bullet_behaviour.h"
#include "obstacles/robotic_arm_behaviour.h"
#include "obstacles/sand_behaviour.h"
#include "obstacles/train_behaviour.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace Halbrook::App {
namespace {

// How far back a hold-up still counts, in frames of 60 Hz: a hazard, and a wall.
constexpr int64_t kHazardMemory = 180;
constexpr int64_t kBlockedMemory = 120;
// The skater's ball and a little more: touching.
constexpr float kTouch = 0.6f;
// A drop in forward speed between two frames that only a blast gives.
constexpr float kKnockBack = 1.5f;

// The obstacle with a behaviour that a collider belongs to: "train", "arm", "sand", or nullptr
// for one that only stands (a wall).
const char* MoverOf(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        if (o->GetComponent<ProcGen::Elements::Obstacle::TrainBehaviour>() != nullptr)
            return "train";
        if (o->GetComponent<RoboticArmBehaviour>() != nullptr) return "arm";
        if (o->GetComponent<SandBehaviour>() != nullptr) return "sand";
    }
    return nullptr;
}

bool Touches(const BoxCollider& box, Vec3 position) {
    const Transform& transform = box.GetGameObject().GetTransform();
    const Vec3 local = transform.InverseTransformPoint(position) - box.center;
    const Vec3 scale = transform.LossyScale();
    // In the box's own space, scaled back to metres along each axis.
    const float dx = std::max(std::fabs(local.x) - box.size.x * 0.5f, 0.0f) * std::fabs(scale.x);
    const float dy = std::max(std::fabs(local.y) - box.size.y * 0.5f, 0.0f) * std::fabs(scale.y);
    const float dz = std::max(std::fabs(local.z) - box.size.z * 0.5f, 0.0f) * std::fabs(scale.z);
    return dx * dx + dy * dy + dz * dz < kTouch * kTouch;
}

}  // namespace

void DeathCauseTracker::Observe(const Scene& scene, int64_t frame, Vec3 position, Vec3 velocity) {
    const bool slowed = seen_ && lastVelocity_.z - velocity.z > kKnockBack;
    lastVelocity_ = velocity;
    seen_ = true;
    if (slowed) {
        for (BulletBehaviour* bullet : scene.ActiveAndEnabled<BulletBehaviour>()) {
            const Vec3 centre = bullet->GetGameObject().GetTransform().Position();
            if (Vec3::Distance(centre, position) < bullet->explosionRadius + kTouch + 1.0f) {
                Note("explosion", frame);
            }
        }
    }
    for (BoxCollider* box : scene.ActiveAndEnabled<BoxCollider>()) {
        const Vec3 centre = box->GetGameObject().GetTransform().Position();
        if (std::fabs(centre.z - position.z) > 12.0f || !Touches(*box, position)) continue;
        const char* owner = MoverOf(box->GetGameObject());
        // Of the triggers only the sand's holds the skater up.
        if (box->isTrigger) {
            if (owner != nullptr && std::string_view(owner) == "sand") Note(owner, frame);
        } else if (box->GetGameObject().CompareTag("Obstacle")) {
            Note(owner != nullptr ? owner : "blocked", frame);
        }
    }
}

void DeathCauseTracker::Note(const char* cause, int64_t frame) {
    if (std::string_view(cause) == "blocked") {
        blockedFrame_ = frame;
    } else {
        hazard_ = cause;
        hazardFrame_ = frame;
    }
}

std::string DeathCauseTracker::CauseAt(int64_t frame) const {
    if (hazard_ != nullptr && frame - hazardFrame_ <= kHazardMemory) return hazard_;
    if (blockedFrame_ >= 0 && frame - blockedFrame_ <= kBlockedMemory) return "blocked";
    return "outrun";
}

}  // namespace Halbrook::App
