#include "presentation/stamina_ui.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "player/fling_data.h"
#include "shared/required_reference.h"

namespace {

// Back-and-forth swings of a shake.
constexpr float kShakeSwings = 4.0f;

}  // namespace

void StaminaUI::OnFlingRunning(const FlingData& flingData) {
    dragging = true;
    ShowCost(flingData);
}

void StaminaUI::OnFlingEnded(const FlingData& /*flingData*/) {
    HideCost();
}

void StaminaUI::OnStaminaChanged(const FlingData& flingData) {
    Bar().SetValue(flingData.CurrentStamina / kFullBar);
    if (dragging) ShowCost(flingData);
}

void StaminaUI::OnFlingRefused(const FlingData& /*flingData*/) {
    HideCost();
    if (shakeLeft <= 0.0f) restingOffset = Bar().offset;
    shakeLeft = shakeTime;
    if (refusedFlash != nullptr) refusedFlash->GetGameObject().SetActive(true);
}

void StaminaUI::Update() {
    if (shakeLeft <= 0.0f) return;
    shakeLeft = std::max(shakeLeft - GetTime().deltaTime, 0.0f);
    const float done = shakeTime > 0.0f ? 1.0f - shakeLeft / shakeTime : 1.0f;
    // A swing that dies away, back to rest at the end.
    const float swing = std::sin(done * kShakeSwings * 2.0f * std::numbers::pi_v<float>) *
                        shakeDistance * (1.0f - done);
    Halbrook::Slider& bar = Bar();
    bar.offset = restingOffset + Halbrook::Vec2{swing, 0.0f};
    if (refusedFlash != nullptr) {
        refusedFlash->offset = bar.offset;
        refusedFlash->color.a = 1.0f - done;
        if (shakeLeft <= 0.0f) refusedFlash->GetGameObject().SetActive(false);
    }
}

void StaminaUI::VisitFields(Halbrook::FieldVisitor& visitor) {
    visitor.Ref("slider", slider);
    visitor.Ref("costMark", costMark);
    visitor.Field("payingColor", payingColor);
    visitor.Field("shortColor", shortColor);
    visitor.Ref("refusedFlash", refusedFlash);
    visitor.Field("shakeTime", shakeTime, {0, 10});
    visitor.Field("shakeDistance", shakeDistance, {0, 500});
}

Halbrook::Slider& StaminaUI::Bar() const {
    return RequiredReference(slider, kTypeName, "slider");
}

void StaminaUI::ShowCost(const FlingData& flingData) {
    if (costMark == nullptr) return;
    const float stamina = flingData.CurrentStamina;
    costMark->GetGameObject().SetActive(true);
    if (flingData.DragPays) {
        costMark->color = payingColor;
        PlaceOnBar(*costMark, stamina - flingData.DragCost, stamina);
    } else {
        costMark->color = shortColor;
        PlaceOnBar(*costMark, stamina, flingData.DragCost);
    }
}

void StaminaUI::HideCost() {
    dragging = false;
    if (costMark != nullptr) costMark->GetGameObject().SetActive(false);
}

void StaminaUI::PlaceOnBar(Halbrook::Image& image, float from, float to) const {
    const Halbrook::Slider& bar = Bar();
    const float left = std::clamp(from / kFullBar, 0.0f, 1.0f) * bar.size.x;
    const float right = std::clamp(to / kFullBar, 0.0f, 1.0f) * bar.size.x;
    image.anchor = bar.anchor;
    image.size = {right - left, bar.size.y};
    image.offset = bar.offset + Halbrook::Vec2{(left + right - bar.size.x) * 0.5f, 0.0f};
}
