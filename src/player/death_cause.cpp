#include "player/death_cause.h"

#include "platform/scene/game_object.h"

namespace Halbrook::Player {

const DeathCause* DeathCause::Of(const GameObject& object, bool isTrigger) {
    if (isTrigger) return object.GetComponent<DeathCause>();
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        if (const auto* declared = o->GetComponent<DeathCause>()) return declared;
    }
    return nullptr;
}

void DeathCause::VisitFields(FieldVisitor& visitor) {
    visitor.Field("cause", cause);
    visitor.Field("rank", rank, {-1000, 1000});
    visitor.Field("seconds", seconds, {0, 60});
}

}  // namespace Halbrook::Player
