#include "flow/uisfx.h"

#include "platform/audio/audio.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/engine.h"

namespace Halbrook::Flow {

void UISFX::PlayUIClick(bool pitchedVersion) {
    Post(pitchedVersion ? UIClickPitchedEvent : UIClickEvent);
}

void UISFX::PlayCountdown() {
    Post(UICountdownEvent);
}

void UISFX::Awake() {
    if (appliesSoundSetting && GetEngine().Prefs().GetInt(isSoundOnKey, 1) != 1) Post(muteAllEvent);
}

void UISFX::VisitFields(FieldVisitor& visitor) {
    visitor.Field("UIClickEvent", UIClickEvent);
    visitor.Field("UIClickPitchedEvent", UIClickPitchedEvent);
    visitor.Field("UICountdownEvent", UICountdownEvent);
    visitor.Field("muteAllEvent", muteAllEvent);
    visitor.Field("appliesSoundSetting", appliesSoundSetting);
}

void UISFX::Post(const std::string& eventName) {
    GetEngine().Audio().PostEvent(eventName, &GetGameObject());
}

}  // namespace Halbrook::Flow
