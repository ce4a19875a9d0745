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
    visitor.RefList("coveringScreens", coveringScreens);
    visitor.Ref("backing", backing);
    visitor.Field("showSeconds", showSeconds);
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
        label->text = GetEngine().GetInput().touchScreen ? touchText : keysText;
        label->SetEnabled(shown);
    }
    if (picture != nullptr) picture->SetEnabled(shown);
    if (backing != nullptr) backing->SetEnabled(shown);
}

bool ControlPrompt::Covered() const {
    return std::any_of(
        coveringScreens.begin(), coveringScreens.end(),
        [](const GameObject* screen) { return screen != nullptr && screen->ActiveInHierarchy(); });
}

}  // namespace Halbrook::Player::Presentation
