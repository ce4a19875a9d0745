// A line through world-space points, drawn while the renderer is enabled and its object active.
#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/vec3.h"
#include "platform/scene/component.h"

namespace Halbrook {

class LineRenderer : public ComponentOf<LineRenderer> {
  public:
    static constexpr const char* kTypeName = "LineRenderer";

    std::vector<Vec3> points;
    float width = 0.1f;  // metres
    Color color;

    bool IsVisible() const { return IsActiveAndEnabled(); }

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Halbrook
