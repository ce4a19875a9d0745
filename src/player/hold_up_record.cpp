#include "player/hold_up_record.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "player/death_cause.h"

namespace Halbrook::Player {
namespace {

// Farther along the course than this, no box of the course is big enough to touch the skater.
constexpr float kNearAlongCourse = 12.0f;

bool Touches(const BoxCollider& box, Vec3 position, float reach) {
    const Transform& transform = box.GetGameObject().GetTransform();
    const Vec3 local = transform.InverseTransformPoint(position) - box.center;
    const Vec3 scale = transform.LossyScale();
    // In the box's own space, scaled back to metres along each axis.
    const float dx = std::max(std::fabs(local.x) - box.size.x * 0.5f, 0.0f) * std::fabs(scale.x);
    const float dy = std::max(std::fabs(local.y) - box.size.y * 0.5f, 0.0f) * std::fabs(scale.y);
    const float dz = std::max(std::fabs(local.z) - box.size.z * 0.5f, 0.0f) * std::fabs(scale.z);
    return dx * dx + dy * dy + dz * dz < reach * reach;
}

}  // namespace

void HoldUpRecord::NoteHoldUp(const GameObject& object) {
    if (const DeathCause* declared = DeathCause::Of(object, false)) Note(*declared);
}

std::string_view HoldUpRecord::CauseNow() const {
    const double now = GetTime().time;
    const Entry* best = nullptr;
    for (const Entry& entry : entries_) {
        if (now - entry.at > entry.seconds) continue;
        if (best == nullptr || entry.rank > best->rank ||
            (entry.rank == best->rank && entry.at > best->at))
            best = &entry;
    }
    return best != nullptr ? std::string_view(best->cause) : std::string_view(unexplainedCause);
}

void HoldUpRecord::OnFlingRefused(const FlingData& /*flingData*/) {
    Note(refusedFlingCause, refusedFlingRank, refusedFlingSeconds);
}

void HoldUpRecord::Update() {
    const Vec3 position = GetGameObject().GetTransform().Position();
    for (BoxCollider* box : GetScene().ActiveAndEnabled<BoxCollider>()) {
        const GameObject& object = box->GetGameObject();
        if (std::fabs(object.GetTransform().Position().z - position.z) > kNearAlongCourse) continue;
        // Few boxes touch the skater: the cause is looked up (up the object's parents) only
        // for those.
        if (!Touches(*box, position, reach)) continue;
        if (const DeathCause* declared = DeathCause::Of(object, box->isTrigger)) Note(*declared);
    }
}

void HoldUpRecord::VisitFields(FieldVisitor& visitor) {
    visitor.Field("reach", reach, {0, 100});
    visitor.Field("refusedFlingCause", refusedFlingCause);
    visitor.Field("refusedFlingRank", refusedFlingRank, {-1, 1000});
    visitor.Field("refusedFlingSeconds", refusedFlingSeconds, {0, 60});
    visitor.Field("unexplainedCause", unexplainedCause);
}

void HoldUpRecord::Note(const DeathCause& declared) {
    Note(declared.cause, declared.rank, declared.seconds);
}

void HoldUpRecord::Note(std::string_view cause, int rank, float seconds) {
    const double now = GetTime().time;
    auto entry = std::find_if(entries_.begin(), entries_.end(),
                              [&](const Entry& e) { return e.cause == cause; });
    if (entry == entries_.end()) entry = entries_.insert(entries_.end(), Entry{std::string(cause)});
    entry->rank = rank;
    entry->seconds = seconds;
    entry->at = now;
}

}  // namespace Halbrook::Player
