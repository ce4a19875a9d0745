/*
 * Hands the shape, color and shadow flag to a visitor, the shape with its names.
 */
#include "platform/render/mesh_renderer.h"

namespace Halbrook {

void MeshRenderer::VisitFields(FieldVisitor& visitor) {
    visitor.Enum("primitive", primitive, kPrimitiveNames);
    visitor.Field("color", color);
    visitor.Field("castShadows", castShadows);
}

}  // namespace Halbrook
