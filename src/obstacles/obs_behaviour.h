// The base of every obstacle behaviour: the moving or acting part of an obstacle piece, which
// sits beside the piece's GridData and reaches it through `gridData`.
#pragma once

#include "platform/scene/component.h"

namespace Halbrook::ProcGen::Elements {

class GridData;

class ObsBehaviour : public Component {
  public:
    // The spawnable element of the same obstacle; set on the template.
    GridData* gridData = nullptr;

    void VisitFields(FieldVisitor& visitor) override;

  protected:
    ObsBehaviour() = default;
    ObsBehaviour(const ObsBehaviour& other) = default;
};

}  // namespace Halbrook::ProcGen::Elements
