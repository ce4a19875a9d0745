#include "player/corner_slide.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "shared/required_reference.h"

namespace Halbrook::Player {
namespace {

// Farther along the course than this, no wall is near enough to matter this step.
constexpr float kNearAlongCourse = 12.0f;
// A wall turned further than this from the course's axes is one that swings.
constexpr float kSquare = 0.999f;
// Metres short of the face at which a ball counts as touching it.
constexpr float kTouching = 0.05f;
// A little past the end, so that the ball clears it.
constexpr float kClear = 0.01f;

}  // namespace

void CornerSlide::FixedUpdate() {
    RigidBody& skater = RequiredReference(body, kTypeName, "body");
    Transform& transform = skater.GetGameObject().GetTransform();
    const Vec3 at = transform.Position();
    const float forward = std::max(skater.Velocity().z, 0.0f);
    const float step = GetTime().fixedDeltaTime;
    float shift = 0.0f;
    for (BoxCollider* box : GetScene().ActiveAndEnabled<BoxCollider>()) {
        const GameObject& object = box->GetGameObject();
        if (box->isTrigger || !object.CompareTag("Obstacle")) continue;
        const Transform& wall = object.GetTransform();
        if (std::fabs(wall.Position().z - at.z) > kNearAlongCourse) continue;
        if (std::fabs(wall.Right().x) < kSquare) continue;
        const Vec3 scale = wall.LossyScale();
        const Vec3 centre = wall.TransformPoint(box->center);
        const float halfX = box->size.x * 0.5f * std::fabs(scale.x);
        const float halfY = box->size.y * 0.5f * std::fabs(scale.y);
        const float halfZ = box->size.z * 0.5f * std::fabs(scale.z);
        if (std::fabs(at.y - centre.y) >= halfY + radius) continue;
        const float outLeft = (at.x + radius) - (centre.x - halfX);
        const float outRight = (centre.x + halfX) - (at.x - radius);
        if (outLeft <= 0.0f || outRight <= 0.0f) continue;
        const float out = outLeft < outRight ? -outLeft : outRight;
        if (std::fabs(out) > cornerWidth) continue;
        // Only the face towards the start of the course, with the ball before it: from as far
        // off as the slide out takes at the skater's speed, so that it keeps its speed.
        const float gap = (centre.z - halfZ) - (at.z + radius);
        const float slideTime = std::fabs(out) / slideSpeed + step;
        if (gap < -kTouching || gap > forward * slideTime + kTouching) continue;
        if (std::fabs(out) > std::fabs(shift)) shift = out;
    }
    if (shift == 0.0f) return;
    const float most = slideSpeed * step;
    const float move = std::clamp(shift + std::copysign(kClear, shift), -most, most);
    transform.SetPosition({at.x + move, at.y, at.z});
}

void CornerSlide::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("body", body);
    visitor.Field("radius", radius, {0.05, 5});
    visitor.Field("cornerWidth", cornerWidth, {0, 2});
    visitor.Field("slideSpeed", slideSpeed, {0, 50});
}

}  // namespace Halbrook::Player
