#include "obstacles/belt_stripes.h"

#include <cmath>

#include "platform/content/component_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace Halbrook {

void BeltStripes::Update() {
    // Written as a negation so that NaN is turned away along with zero and negative lengths.
    if (!(length > 0.0f)) return;
    const float half = length * 0.5f;
    const float step = speed * GetTime().deltaTime;
    const GameObject& belt = GetGameObject();
    for (std::size_t i = 0; i < belt.ChildCount(); ++i) {
        Transform& stripe = belt.Child(i).GetTransform();
        Vec3 position = stripe.LocalPosition();
        // Back onto the belt, measured from its near end.
        position.x = std::fmod(position.x + step + half, length);
        // fmod keeps the sign of its first argument, so backward motion can leave a negative
        // remainder: with length 10, -1 becomes 9, then 4 after subtracting half.
        if (position.x < 0.0f) position.x += length;
        position.x -= half;
        stripe.SetLocalPosition(position);
    }
}

void BeltStripes::VisitFields(FieldVisitor& visitor) {
    visitor.Field("speed", speed, {-200, 200});
    visitor.Field("length", length, {0, 1000});
}

namespace {
const ComponentRegistration<BeltStripes> registration;
}  // namespace

}  // namespace Halbrook
