// A tutorial prompt that names the control of the device in use and keeps out of the way of the
// screens that cover the run: its label reads `touchText` while the player is on a touch screen
// (`dragText`, where set, while the player steers by dragging the finger) and `keysText`
// otherwise, and its picture, label and backing are hidden while any of `coveringScreens` (the
// death screen, the pause panel, a get-ready) is up. It goes for good once its control has been
// done, or `showSeconds` of game time after it came up, whichever is first, though its stage of
// the tutorial may still be running.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Halbrook {
class Image;
class Text;
struct InputState;
}  // namespace Halbrook

namespace Halbrook::Player::Presentation {

class ControlPrompt : public ComponentOf<ControlPrompt> {
  public:
    static constexpr const char* kTypeName = "ControlPrompt";

    Text* label = nullptr;
    Image* picture = nullptr;
    // Optional: the plate behind the label and picture.
    Image* backing = nullptr;
    std::string touchText;
    std::string keysText;
    std::string dragText;
    std::vector<GameObject*> coveringScreens;
    // 0: up for as long as its stage.
    float showSeconds = 0.0f;

    // The player has done what the prompt asks.
    void Done() {
        done = true;
        Refresh();
    }

    void OnEnable() override;
    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    void Refresh();
    const std::string& LabelText(const InputState& input) const;
    bool Covered() const;

    float shownFor = 0.0f;
    bool done = false;
};

}  // namespace Halbrook::Player::Presentation
