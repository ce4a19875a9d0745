#include "platform/render/line_renderer.h"

namespace Halbrook {

void LineRenderer::VisitFields(FieldVisitor& visitor) {
    points.resize(visitor.BeginList("points", points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        visitor.BeginItem(i);
        visitor.Field("", points[i]);
        visitor.EndItem();
    }
    visitor.EndList();
    visitor.Field("width", width, {0, 100});
    visitor.Field("color", color);
}

}  // namespace Halbrook
