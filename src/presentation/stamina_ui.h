// The stamina bar: a slider that follows every change of the stamina. While a drag is held, a
// mark over the bar shows what its release will cost (the part of the fill it will spend), or,
// when the stamina cannot pay for a fling, the part still missing; a release refused for want
// of stamina shakes the bar and flashes it.
#pragma once

#include "platform/core/color.h"
#include "platform/core/vec2.h"
#include "platform/scene/component.h"
#include "player/events/i_fling_listener.h"

namespace Halbrook {
class Image;
class Slider;
}  // namespace Halbrook

class StaminaUI : public Halbrook::ComponentOf<StaminaUI>,
                  public Halbrook::Player::Events::IFlingListener {
  public:
    static constexpr const char* kTypeName = "StaminaUI";
    // Stamina of a full bar; the slider's range is the scene's business.
    static constexpr float kFullBar = 100.0f;

    Halbrook::Slider* slider = nullptr;
    // Optional: the cost mark (in `payingColor` while the stamina pays, `shortColor` while it
    // does not) and the flash over the bar, which share the slider's anchor.
    Halbrook::Image* costMark = nullptr;
    Halbrook::Color payingColor{1.0f, 1.0f, 1.0f, 0.8f};
    Halbrook::Color shortColor{1.0f, 0.3f, 0.24f, 0.85f};
    Halbrook::Image* refusedFlash = nullptr;
    // Seconds and pixels of a refused fling's shake.
    float shakeTime = 0.45f;
    float shakeDistance = 16.0f;

    void OnFlingStarted(const FlingData& /*flingData*/) override {}
    void OnFlingRunning(const FlingData& flingData) override;
    void OnFlingEnded(const FlingData& flingData) override;
    void OnStaminaChanged(const FlingData& flingData) override;
    void OnFlingRefused(const FlingData& flingData) override;

    void Update() override;
    void VisitFields(Halbrook::FieldVisitor& visitor) override;

  private:
    Halbrook::Slider& Bar() const;
    void ShowCost(const FlingData& flingData);
    void HideCost();
    void PlaceOnBar(Halbrook::Image& image, float from, float to) const;

    Halbrook::Vec2 restingOffset;
    float shakeLeft = 0.0f;
    bool dragging = false;
};
