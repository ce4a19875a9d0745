#include "presentation/arrow_ui.h"

#include "platform/render/line_renderer.h"
#include "player/fling_data.h"
#include "shared/required_reference.h"

using Halbrook::Vec3;

void ArrowUI::OnFlingStarted(const FlingData& /*flingData*/) {
    Line().SetEnabled(true);
}

void ArrowUI::OnFlingRunning(const FlingData& flingData) {
    const Vec3 from = flingData.PlayerPosition;
    const Vec3 drag = (flingData.TransposedVectorEndPosition - from) * visualModStep;
    // Below one fling's cost the limit vector points backwards; its length still counts, so
    // the arrow grows again with the shortfall.
    const float limit = flingData.MaxCurrentFlingVector.Magnitude() * visualModLimit;
    // A scaled drag of 3 with a limit of 2 draws an arrow 2 long; a shorter drag keeps its own
    // length.
    Line().points = {from, from + Vec3::ClampMagnitude(drag, limit)};
}

void ArrowUI::OnFlingEnded(const FlingData& /*flingData*/) {
    Halbrook::LineRenderer& line = Line();
    line.SetEnabled(false);
    // Both points collapse so that the next swipe does not open with the old arrow.
    line.points = {Vec3::Zero(), Vec3::Zero()};
}

void ArrowUI::Start() {
    Line().SetEnabled(false);
}

void ArrowUI::VisitFields(Halbrook::FieldVisitor& visitor) {
    visitor.Ref("lineRenderer", lineRenderer);
    visitor.Field("visualModLimit", visualModLimit, {0, 100});
    visitor.Field("visualModStep", visualModStep, {0, 100});
}

Halbrook::LineRenderer& ArrowUI::Line() const {
    return RequiredReference(lineRenderer, kTypeName, "lineRenderer");
}
