// The user-interface sounds: a click (plain or pitched) and the get-ready countdown, posted on
// this component's own object. The death screen and the main menu share it.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Halbrook::Flow {

class UISFX : public ComponentOf<UISFX> {
  public:
    static constexpr const char* kTypeName = "UISFX";

    std::string UIClickEvent = "Play_UI_Click";
    std::string UIClickPitchedEvent = "Play_UI_Click_Pitched";
    std::string UICountdownEvent = "Play_Countdown";

    void PlayUIClick(bool pitchedVersion);
    void PlayCountdown();

    void VisitFields(FieldVisitor& visitor) override;

  private:
    void Post(const std::string& eventName);
};

}  // namespace Halbrook::Flow
