// What shows the crusher at work, in the drawing only: its rollers and wheels turn and its
// emitters (the dust at its foot, the smoke from its stacks) throw particles at rates that follow
// the speed the crusher moves at, and all of it stands while the crusher stands. Each part is
// authored for one metre a second: a turning part's spinner turns its degreesPerSecond for every
// metre the crusher travels, an emitter throws its rateOverTime particles per metre. Nothing
// here moves a transform or a collider.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Halbrook {
class ParticleSystem;
class Spinner;
}  // namespace Halbrook

namespace Halbrook::Flow {

class Crusher;

class CrusherMachinery : public ComponentOf<CrusherMachinery> {
  public:
    static constexpr const char* kTypeName = "CrusherMachinery";

    Crusher* crusher = nullptr;
    std::vector<Spinner*> turningParts;
    std::vector<ParticleSystem*> emitters;

    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Halbrook::Flow
