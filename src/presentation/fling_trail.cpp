#include "presentation/fling_trail.h"

#include "platform/physics/rigid_body.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/game_object.h"
#include "player/required_reference.h"

namespace Halbrook::Player::Presentation {

void FlingTrail::Update() {
    const RigidBody& moving = RequiredReference(body, kTypeName, "body");
    LineRenderer& trail = RequiredReference(line, kTypeName, "line");
    if (moving.Velocity().Magnitude() < minimumSpeed) {
        places.clear();
    } else {
        places.push_back(moving.GetGameObject().GetTransform().Position());
        while (static_cast<int>(places.size()) > pointCount)
            places.pop_front();
    }
    trail.points.assign(places.begin(), places.end());
}

void FlingTrail::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("body", body);
    visitor.Ref("line", line);
    visitor.Field("pointCount", pointCount);
    visitor.Field("minimumSpeed", minimumSpeed);
}

}  // namespace Halbrook::Player::Presentation
