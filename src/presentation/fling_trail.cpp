#include "presentation/fling_trail.h"

#include <algorithm>
#include <vector>

#include "platform/physics/rigid_body.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/game_object.h"
#include "shared/required_reference.h"

namespace Halbrook::Player::Presentation {

void FlingTrail::Update() {
    const RigidBody& moving = RequiredReference(body, kTypeName, "body");
    LineRenderer& trail = RequiredReference(line, kTypeName, "line");
    std::vector<Vec3>& places = trail.points;
    if (moving.Velocity().Magnitude() < minimumSpeed) {
        places.clear();
        return;
    }
    places.push_back(moving.GetGameObject().GetTransform().Position());
    // A negative count is taken as 0, which would otherwise turn into a huge unsigned size. With a
    // count of 10, the eleventh place pushes out the oldest.
    const auto kept = static_cast<std::size_t>(std::max(pointCount, 0));
    if (places.size() > kept)
        places.erase(places.begin(), places.end() - static_cast<std::ptrdiff_t>(kept));
}

void FlingTrail::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("body", body);
    visitor.Ref("line", line);
    visitor.Field("pointCount", pointCount, {2, 1000});
    visitor.Field("minimumSpeed", minimumSpeed, {0, 1000});
}

}  // namespace Halbrook::Player::Presentation
