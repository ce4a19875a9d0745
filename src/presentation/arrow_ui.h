// The fling arrow in the world: a two-point line from the player along the scaled drag, no
// longer than the current stamina allows, shown from a swipe's start until its fling applies.
#pragma once

#include "platform/scene/component.h"
#include "player/events/i_curve_listener.h"
#include "player/events/i_fling_listener.h"

namespace Halbrook {
class LineRenderer;
}

class ArrowUI : public Halbrook::ComponentOf<ArrowUI>,
                public Halbrook::Player::Events::IFlingListener,
                public Halbrook::Player::Events::ICurveListener {
  public:
    static constexpr const char* kTypeName = "ArrowUI";

    Halbrook::LineRenderer* lineRenderer = nullptr;
    // Scale of the arrow's longest length.
    float visualModLimit = 0.0f;
    // Scale of the drag vector.
    float visualModStep = 0.0f;

    void OnFlingStarted(const FlingData& flingData) override;
    void OnFlingRunning(const FlingData& flingData) override;
    void OnFlingEnded(const FlingData& flingData) override;
    void OnStaminaChanged(const FlingData& /*flingData*/) override {}
    // The arrow shows the swipe only; a tilt does not bend it.
    void OnCurveChanged(const CurveData& /*curveData*/) override {}

    void Start() override;
    void VisitFields(Halbrook::FieldVisitor& visitor) override;

  private:
    Halbrook::LineRenderer& Line() const;
};
