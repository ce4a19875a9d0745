// The stamina bar: a slider that follows every change of the stamina.
#pragma once

#include "platform/scene/component.h"
#include "player/events/i_fling_listener.h"

namespace Halbrook {
class Slider;
}

class StaminaUI : public Halbrook::ComponentOf<StaminaUI>,
                  public Halbrook::Player::Events::IFlingListener {
  public:
    static constexpr const char* kTypeName = "StaminaUI";
    // Stamina of a full bar; the slider's range is the scene's business.
    static constexpr float kFullBar = 100.0f;

    Halbrook::Slider* slider = nullptr;

    void OnFlingStarted(const FlingData& /*flingData*/) override {}
    void OnFlingRunning(const FlingData& /*flingData*/) override {}
    void OnFlingEnded(const FlingData& /*flingData*/) override {}
    void OnStaminaChanged(const FlingData& flingData) override;

    void VisitFields(Halbrook::FieldVisitor& visitor) override;
};
