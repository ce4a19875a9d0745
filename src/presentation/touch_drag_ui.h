// Two screen markers for the swipe: one where it began, one under the finger, kept within a
// reach that the longest fling a full stamina bar allows sets, scaled to the screen's height
// (the reach is tuned on a 1920-pixel screen).
#pragma once

#include "platform/scene/component.h"
#include "player/events/i_fling_listener.h"

class ConstMoveData;

namespace Halbrook {
class Image;
}

namespace Halbrook::Player::Presentation {

class TouchDragUI : public ComponentOf<TouchDragUI>, public Events::IFlingListener {
  public:
    static constexpr const char* kTypeName = "TouchDragUI";

    // Placed in screen pixels, as the touches in FlingData are.
    Image* touchStart = nullptr;
    Image* touchEnd = nullptr;
    ConstMoveData* constMoveData = nullptr;
    // Scale of the reach.
    float visualModifier = 0.0f;

    void ToggleImages(bool showing);

    void OnFlingStarted(const FlingData& flingData) override;
    void OnFlingRunning(const FlingData& flingData) override;
    void OnFlingEnded(const FlingData& flingData) override;
    void OnStaminaChanged(const FlingData& /*flingData*/) override {}

    // Hides the markers and takes the screen's height once: a later resize is not followed.
    void Start() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    Image& TouchStart() const;
    Image& TouchEnd() const;

    int baseScreenHeight = 1920;
    float screenFactor = 0.0f;
};

}  // namespace Halbrook::Player::Presentation
