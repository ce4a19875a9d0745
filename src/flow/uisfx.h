// The user-interface sounds: a click (plain or pitched) and the get-ready countdown, posted on
// this component's own object. The death screen and the main menu share it. With
// `appliesSoundSetting`, created in a scene, it mutes every sound when the player has switched
// sound off, so that the gameplay scene entered without the main menu (from the command line)
// keeps that choice too; the main menu applies it itself.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Halbrook::Flow {

class UISFX : public ComponentOf<UISFX> {
  public:
    static constexpr const char* kTypeName = "UISFX";
    // The saved setting: 1 with sound on (the default), 0 with it switched off.
    static constexpr const char* isSoundOnKey = "IsSoundOn";

    std::string UIClickEvent = "Play_UI_Click";
    std::string UIClickPitchedEvent = "Play_UI_Click_Pitched";
    std::string UICountdownEvent = "Play_Countdown";
    std::string muteAllEvent = "Mute_All";
    bool appliesSoundSetting = false;

    void PlayUIClick(bool pitchedVersion);
    void PlayCountdown();

    void Awake() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    void Post(const std::string& eventName);
};

}  // namespace Halbrook::Flow
