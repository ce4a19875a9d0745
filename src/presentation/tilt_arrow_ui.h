// Two screen arrows for the tilt: the one on the side of the tilt fades in with its strength;
// a tilt near the middle hides both.
#pragma once

#include "platform/scene/component.h"
#include "player/events/i_curve_listener.h"

namespace Halbrook {
class Image;
}

class TiltArrowUI : public Halbrook::ComponentOf<TiltArrowUI>,
                    public Halbrook::Player::Events::ICurveListener {
  public:
    static constexpr const char* kTypeName = "TiltArrowUI";
    // A tilt (modified x) weaker than this either way shows no arrow.
    static constexpr float kVisibleTilt = 0.25f;

    Halbrook::Image* leftArrow = nullptr;
    Halbrook::Image* rightArrow = nullptr;

    // Both arrows take the left arrow's material colour, fully transparent.
    void SetInvisible();
    // The arrow keeps its colour; its alpha becomes `curve`.
    void ChangeColor(Halbrook::Image& arrow, float curve);

    void OnCurveChanged(const CurveData& curveData) override;

    void Start() override { SetInvisible(); }
    // Hidden whenever the indicators come back for a new level: a tilt held through a death
    // and let go on the death screen sends no curve event to fade its arrow.
    void OnEnable() override;
    void VisitFields(Halbrook::FieldVisitor& visitor) override;

  private:
    Halbrook::Image& LeftArrow() const;
    Halbrook::Image& RightArrow() const;
};
