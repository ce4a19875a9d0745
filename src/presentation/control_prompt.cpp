#include "presentation/control_prompt.h"

#include <algorithm>

#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Halbrook::Player::Presentation {

void ControlPrompt::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("label", label);
    visitor.Ref("picture", picture);
    visitor.Field("touchText", touchText);
    visitor.Field("keysText", keysText);
    visitor.Field("dragText", dragText);
    visitor.RefList("coveringScreens", coveringScreens);
    visitor.Ref("backing", backing);
    visitor.Field("showSeconds", showSeconds, {0, 600});
}

void ControlPrompt::OnEnable() {
    shownFor = 0.0f;
    done = false;
    Refresh();
}

void ControlPrompt::Update() {
    shownFor += GetTime().deltaTime;
    Refresh();
}

void ControlPrompt::Refresh() {
    const bool timedOut = showSeconds > 0.0f && shownFor >= showSeconds;
    const bool shown = !done && !timedOut && !Covered();
    if (label != nullptr) {
        label->text = LabelText(GetEngine().GetInput());
        label->SetEnabled(shown);
    }
    if (picture != nullptr) picture->SetEnabled(shown);
    if (backing != nullptr) backing->SetEnabled(shown);
}

const std::string& ControlPrompt::LabelText(const InputState& input) const {
    if (!input.touchScreen) return keysText;
    return input.dragSteering && !dragText.empty() ? dragText : touchText;
}

bool ControlPrompt::Covered() const {
    // Null entries are skipped, and an empty list covers nothing, so the prompt stays shown.
    return std::any_of(
        coveringScreens.begin(), coveringScreens.end(),
        [](const GameObject* screen) { return screen != nullptr && screen->ActiveInHierarchy(); });
}

}  // namespace Halbrook::Player::Presentation
