// A scene's word on which physics layers meet: each rule names a layer and the only layers its
// colliders meet (their own included only when listed). Layers no rule names meet all, as
// before. Set when the object is created, for the scene's whole life: a trigger that has one
// thing to catch then costs the physics nothing while it passes over everything else.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Halbrook {

class LayerCollisions : public ComponentOf<LayerCollisions> {
  public:
    static constexpr const char* kTypeName = "LayerCollisions";

    struct Rule {
        int layer = 0;
        std::vector<int> meets;
        void VisitFields(FieldVisitor& visitor);
    };
    std::vector<Rule> onlyMeets;

    void Awake() override;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Halbrook
