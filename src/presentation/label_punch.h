// A label that punches when its text changes: it jumps to `punchScale` times its size and
// shrinks back over `punchTime` seconds (the score, when it goes up).
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Halbrook {
class Text;
}

namespace Halbrook::Player::Presentation {

class LabelPunch : public ComponentOf<LabelPunch> {
  public:
    static constexpr const char* kTypeName = "LabelPunch";

    Text* label = nullptr;
    float punchScale = 1.3f;
    float punchTime = 0.15f;

    void Start() override;
    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    int baseSize = 0;
    std::string shownText;
    float punchLeft = 0.0f;
};

}  // namespace Halbrook::Player::Presentation
