// A tutorial prompt that names the control of the device in use and keeps out of the way of the
// screens that cover the run: its label reads `touchText` while the player is on a touch screen
// and `keysText` otherwise, and its picture and label are hidden while any of
// `coveringScreens` (the death screen, the pause panel) is up.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Halbrook {
class Image;
class Text;
}  // namespace Halbrook

namespace Halbrook::Player::Presentation {

class ControlPrompt : public ComponentOf<ControlPrompt> {
  public:
    static constexpr const char* kTypeName = "ControlPrompt";

    Text* label = nullptr;
    Image* picture = nullptr;
    std::string touchText;
    std::string keysText;
    std::vector<GameObject*> coveringScreens;

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    void VisitFields(FieldVisitor& visitor) override;

  private:
    void Refresh();
    bool Covered() const;
};

}  // namespace Halbrook::Player::Presentation
