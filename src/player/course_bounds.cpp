#include "player/course_bounds.h"

#include "platform/physics/rigid_body.h"
#include "platform/scene/game_object.h"
#include "shared/required_reference.h"

namespace Halbrook::Player {

void CourseBounds::FixedUpdate() {
    RigidBody& skater = RequiredReference(body, kTypeName, "body");
    Transform& transform = skater.GetGameObject().GetTransform();
    Vec3 position = transform.Position();
    Vec3 velocity = skater.Velocity();
    if (position.x < minX) {
        position.x = minX;
        // Only outward speed is dropped: at minX 0, a skater at x -0.2 moving at -3 ends at 0 with
        // no sideways speed, while one moving at +3 keeps it and comes back inside.
        if (velocity.x < 0.0f) velocity.x = 0.0f;
    } else if (position.x > maxX) {
        position.x = maxX;
        if (velocity.x > 0.0f) velocity.x = 0.0f;
    } else {
        return;
    }
    transform.SetPosition(position);
    skater.SetVelocity(velocity);
}

void CourseBounds::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("body", body);
    visitor.Field("minX", minX, {-1000, 1000});
    visitor.Field("maxX", maxX, {-1000, 1000});
}

}  // namespace Halbrook::Player
