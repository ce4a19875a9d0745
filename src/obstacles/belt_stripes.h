// The stripes on a conveyor's belt: every child of this object slides along the object's own +x
// (the way the belt pushes) at `speed` metres per second, and one that runs off the belt's end
// comes back in at the other, so the stripes seem to ride the belt. Look only: the stripes carry
// no collider.
//
// Authored on the object that holds the stripes:
//   - type: BeltStripes
//     speed: 1.5       # metres per second along +x
//     length: 10       # the belt, centred on the object, along x
#pragma once

#include "platform/scene/component.h"

namespace Halbrook {

class BeltStripes : public ComponentOf<BeltStripes> {
  public:
    static constexpr const char* kTypeName = "BeltStripes";

    float speed = 0.0f;
    float length = 0.0f;

    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Halbrook
