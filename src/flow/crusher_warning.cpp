#include "flow/crusher_warning.h"

#include <algorithm>
#include <cmath>

#include "flow/crusher.h"
#include "platform/audio/audio.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "shared/required_reference.h"

namespace Halbrook::Flow {

// With the default settings a distance of 8 gives (14 - 8) / 12 = 0.5, so 0.375. Equal or swapped
// distances make a hard step instead of a division by zero.
float CrusherWarning::TintAt(float distance) const {
    const float range = warningDistance - closestDistance;
    if (range <= 0.0f) return distance <= closestDistance ? maxTint : 0.0f;
    return maxTint * std::clamp((warningDistance - distance) / range, 0.0f, 1.0f);
}

void CrusherWarning::Update() {
    const Crusher& wall = RequiredReference(crusher, kTypeName, "crusher");
    IAudio& audio = GetEngine().Audio();
    GameObject* source = &crusher->GetGameObject();
    if (wall.shouldMove != rumbling) {
        rumbling = wall.shouldMove;
        audio.PostEvent(rumbling ? rumbleEvent : stopRumbleEvent, source);
    }
    const float distance = wall.DistanceToPlayer();
    // Compares with the last value sent, not the last frame's, so slow drift still adds up to a
    // step. distanceSent lets the first value through even when it is near 0.
    if (!distanceSent || std::fabs(distance - sentDistance) >= distanceStep) {
        audio.SetParameter(distanceParameter, distance);
        sentDistance = distance;
        distanceSent = true;
    }
    if (edgeTint != nullptr) edgeTint->color.a = rumbling ? TintAt(distance) : 0.0f;
}

void CrusherWarning::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("crusher", crusher);
    visitor.Ref("edgeTint", edgeTint);
    visitor.Field("warningDistance", warningDistance, {0, 1000});
    visitor.Field("closestDistance", closestDistance, {0, 1000});
    visitor.Field("maxTint", maxTint, {0, 1});
    visitor.Field("rumbleEvent", rumbleEvent);
    visitor.Field("stopRumbleEvent", stopRumbleEvent);
    visitor.Field("distanceParameter", distanceParameter);
    visitor.Field("distanceStep", distanceStep, {0.01, 100});
}

}  // namespace Halbrook::Flow
