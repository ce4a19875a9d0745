#include "app/bot/hazard_field.h"

#include <cmath>

#include "app/course_recorder.h"
#include "obstacles/bullet_behaviour.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace Halbrook::App {
namespace {

// The course's columns span x 0 to this.
constexpr float kCourseWidth = 10.0f;
// A jump further than this between two looks is a pooled copy put somewhere new, not motion.
constexpr float kLongestStep = 2.0f;

Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

void HazardField::Look(const Scene& scene, Vec3 around, float reach, float seconds) {
    boxes_.clear();
    lastCentres_.swap(centres_);
    centres_.clear();
    for (BoxCollider* box : scene.ActiveAndEnabled<BoxCollider>()) {
        if (box->isTrigger) continue;
        const GameObject& object = box->GetGameObject();
        if (!object.CompareTag("Obstacle")) continue;
        const Transform& transform = object.GetTransform();
        const Vec3 centre = transform.TransformPoint(box->center);
        if (std::fabs(centre.z - around.z) > reach) continue;
        const Vec3 scale = transform.LossyScale();
        const Vec3 half{box->size.x * std::fabs(scale.x) * 0.5f,
                        box->size.y * std::fabs(scale.y) * 0.5f,
                        box->size.z * std::fabs(scale.z) * 0.5f};
        // The box turned into the world: the extents of its three turned half axes.
        const Vec3 extent = Abs(transform.Right()) * half.x + Abs(transform.Up()) * half.y +
                            Abs(transform.Forward()) * half.z;
        See(box, centre, extent, seconds);
    }
    for (BulletBehaviour* bullet : scene.ActiveAndEnabled<BulletBehaviour>()) {
        const Vec3 centre = bullet->GetGameObject().GetTransform().Position();
        if (std::fabs(centre.z - around.z) > reach) continue;
        const float r = bullet->explosionRadius;
        See(bullet, centre, {r, r, r}, seconds);
    }
}

void HazardField::See(const void* key, Vec3 centre, Vec3 halfSize, float seconds) {
    centres_[key] = centre;
    Vec3 velocity;
    if (const auto last = lastCentres_.find(key); last != lastCentres_.end() && seconds > 0.0f) {
        const Vec3 step = centre - last->second;
        if (step.Magnitude() < kLongestStep) velocity = step / seconds;
    }
    // Standing obstacles are the batch's blocked cells already.
    if (velocity.SqrMagnitude() < 1e-6f) return;
    boxes_.push_back({centre, halfSize, velocity});
}

HazardField::Cell HazardField::CellAt(float x, float z) const {
    if (x < 0.0f || x >= kCourseWidth) return Cell::Blocked;
    const std::vector<CourseRecorder::Batch>& batches = course_.Batches();
    // Later batches lie further along: the latest one that starts at or before z holds it.
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        const int row = static_cast<int>(std::floor(z)) - batch->z;
        if (row < 0) continue;
        if (row >= static_cast<int>(batch->cells.size())) return Cell::Free;
        const std::string& cells = batch->cells[static_cast<std::size_t>(row)];
        const auto column = static_cast<std::size_t>(x);
        if (column >= cells.size()) return Cell::Free;
        switch (cells[column]) {
            case 'B':
                return Cell::Blocked;
            case 'P':
                return Cell::Passable;
            default:
                return Cell::Free;
        }
    }
    return Cell::Free;
}

bool HazardField::MovingHit(float x, float z, float radius, float seconds) const {
    for (const Box& box : boxes_) {
        const Vec3 centre = box.centre + box.velocity * seconds;
        if (std::fabs(x - centre.x) < box.halfSize.x + radius &&
            std::fabs(z - centre.z) < box.halfSize.z + radius) {
            return true;
        }
    }
    return false;
}

}  // namespace Halbrook::App
