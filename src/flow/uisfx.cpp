/*
 * Picks an event name for each sound and sends it through one shared Post; the names are visited
 * fields, so a scene can set a different sound without a code change.
 */
#include "flow/uisfx.h"

#include "platform/audio/audio.h"
#include "platform/runtime/engine.h"

namespace Halbrook::Flow {

void UISFX::PlayUIClick(bool pitchedVersion) {
    Post(pitchedVersion ? UIClickPitchedEvent : UIClickEvent);
}

void UISFX::PlayCountdown() {
    Post(UICountdownEvent);
}

void UISFX::VisitFields(FieldVisitor& visitor) {
    visitor.Field("UIClickEvent", UIClickEvent);
    visitor.Field("UIClickPitchedEvent", UIClickPitchedEvent);
    visitor.Field("UICountdownEvent", UICountdownEvent);
}

void UISFX::Post(const std::string& eventName) {
    GetEngine().Audio().PostEvent(eventName, &GetGameObject());
}

}  // namespace Halbrook::Flow
