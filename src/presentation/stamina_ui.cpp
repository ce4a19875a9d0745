/*
 * Passes the slider each reported stamina as a fraction of a full bar: 25 of 100 becomes 0.25.
 */
#include "presentation/stamina_ui.h"

#include "platform/ui/slider.h"
#include "player/fling_data.h"
#include "player/required_reference.h"

void StaminaUI::OnStaminaChanged(const FlingData& flingData) {
    RequiredReference(slider, kTypeName, "slider").SetValue(flingData.CurrentStamina / kFullBar);
}

void StaminaUI::VisitFields(Halbrook::FieldVisitor& visitor) {
    visitor.Ref("slider", slider);
}
