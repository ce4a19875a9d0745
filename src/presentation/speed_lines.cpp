#include "presentation/speed_lines.h"

#include <algorithm>

#include "platform/physics/rigid_body.h"
#include "platform/ui/image.h"
#include "shared/required_reference.h"

namespace Halbrook::Player::Presentation {

float SpeedLines::AlphaAt(float speed) const {
    // Without a rising ramp the division below could be by zero, so the alpha steps at `fullSpeed`
    // instead.
    if (fullSpeed <= fromSpeed) return speed >= fullSpeed ? maxAlpha : 0.0f;
    // With the defaults, 12 lies halfway from 8 to 16 and gives 0.3.
    return maxAlpha * std::clamp((speed - fromSpeed) / (fullSpeed - fromSpeed), 0.0f, 1.0f);
}

void SpeedLines::Update() {
    const RigidBody& moving = RequiredReference(body, kTypeName, "body");
    RequiredReference(lines, kTypeName, "lines").color.a = AlphaAt(moving.Velocity().Magnitude());
}

void SpeedLines::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("body", body);
    visitor.Ref("lines", lines);
    visitor.Field("fromSpeed", fromSpeed, {0, 1000});
    visitor.Field("fullSpeed", fullSpeed, {0, 1000});
    visitor.Field("maxAlpha", maxAlpha, {0, 1});
}

}  // namespace Halbrook::Player::Presentation
