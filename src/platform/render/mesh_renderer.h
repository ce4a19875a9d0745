// A flat-shaded primitive drawn at its object's pose and scale. Drawn while the renderer is
// enabled and its object active in the hierarchy.
#pragma once

#include <array>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace Halbrook {

enum class Primitive { Box, Sphere, Cylinder, Capsule, Plane };
inline constexpr std::array<const char*, 5> kPrimitiveNames = {"Box", "Sphere", "Cylinder",
                                                               "Capsule", "Plane"};

class MeshRenderer : public ComponentOf<MeshRenderer> {
  public:
    static constexpr const char* kTypeName = "MeshRenderer";

    Primitive primitive = Primitive::Box;
    Color color;
    bool castShadows = true;

    bool IsVisible() const { return IsActiveAndEnabled(); }

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Halbrook
