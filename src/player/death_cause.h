// What a piece of the course does to a skater it holds up, as the death screen and the reports
// name it when the crusher catches the skater soon after. A piece declares it in its content,
// on its root or on the part that does the holding (a train, the sand's volume, a bullet):
// a solid collider counts under the nearest declaration above it, a trigger only under one on
// its own object (a conveyor's belt speeds the skater up; the sand's volume brakes it).
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Halbrook::Player {

class DeathCause : public ComponentOf<DeathCause> {
  public:
    static constexpr const char* kTypeName = "DeathCause";

    // The cause's name in reports and on the death screen's list ("blocked", "train").
    std::string cause;
    // A catch is blamed on the highest rank still remembered: a hazard outranks the wall the
    // skater ran into while escaping it.
    int rank = 0;
    // How long after the last hold-up it still explains a catch.
    float seconds = 2.0f;

    // The declaration that `object` counts under, or nullptr when none does.
    static const DeathCause* Of(const GameObject& object, bool isTrigger);

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Halbrook::Player
