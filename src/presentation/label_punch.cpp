#include "presentation/label_punch.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/engine.h"
#include "platform/ui/text.h"
#include "shared/required_reference.h"

namespace Halbrook::Player::Presentation {

void LabelPunch::Start() {
    const Text& text = RequiredReference(label, kTypeName, "label");
    baseSize = text.fontSize;
    shownText = text.text;
}

void LabelPunch::Update() {
    Text& text = RequiredReference(label, kTypeName, "label");
    if (text.text != shownText) {
        shownText = text.text;
        punchLeft = punchTime;
    }
    punchLeft = std::max(punchLeft - GetTime().deltaTime, 0.0f);
    const float grow = punchTime > 0.0f ? (punchScale - 1.0f) * punchLeft / punchTime : 0.0f;
    // The size is worked out from `baseSize`, so repeated punches do not add up. At size 40, scale
    // 1.3 and half the time left, the label is 46.
    text.fontSize = static_cast<int>(std::lround(static_cast<float>(baseSize) * (1.0f + grow)));
}

void LabelPunch::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("label", label);
    visitor.Field("punchScale", punchScale, {0, 10});
    visitor.Field("punchTime", punchTime, {0, 10});
}

}  // namespace Halbrook::Player::Presentation
