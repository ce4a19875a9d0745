// Keeps the skater between the course's side walls. A train or a robotic arm is moved by code,
// so it pushes with no limit: pressing the skater against a side wall, it would squeeze the
// skater through the wall and off the course, to fall for ever where the crusher never comes.
// Before each physics step a skater found past either wall's inner face is put back on it,
// moving no further outward; short of the walls it is left alone.
#pragma once

#include "platform/scene/component.h"

namespace Halbrook {
class RigidBody;
}

namespace Halbrook::Player {

class CourseBounds : public ComponentOf<CourseBounds> {
  public:
    static constexpr const char* kTypeName = "CourseBounds";

    RigidBody* body = nullptr;
    // The world x the skater's centre is kept within: each side wall's inner face, less the
    // skater's radius to hold its whole body on the course.
    float minX = 0.0f;
    float maxX = 10.0f;

    void FixedUpdate() override;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Halbrook::Player
