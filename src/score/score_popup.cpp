#include "score/score_popup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/particle_system.h"
#include "platform/runtime/engine.h"
#include "platform/ui/text.h"

namespace Halbrook::Score {

void ScorePopup::OnScoreChanged(float newScore) {
    const float jump = newScore - lastScore;
    lastScore = newScore;
    // lastScore has already moved on, so many small gains do not add up to a popup.
    if (jump < minimumJump || label == nullptr) return;
    label->text = "+" + std::to_string(static_cast<int>(std::lround(jump)));
    showing = true;
    shownFor = 0.0f;
    if (sparkle != nullptr) sparkle->Play();
}

void ScorePopup::Start() {
    if (label == nullptr) return;
    restingOffset = label->offset;
    label->color.a = 0.0f;
}

void ScorePopup::Update() {
    if (!showing || label == nullptr) return;
    shownFor += GetTime().deltaTime;
    // A showTime of zero or less finishes on the first update.
    const float t = showTime > 0.0f ? std::min(shownFor / showTime, 1.0f) : 1.0f;
    label->offset = restingOffset + Vec2{0.0f, rise * t};
    label->color.a = 1.0f - t;
    if (t >= 1.0f) showing = false;
}

void ScorePopup::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("label", label);
    visitor.Ref("sparkle", sparkle);
    visitor.Field("minimumJump", minimumJump, {0, 1e6});
    visitor.Field("showTime", showTime, {0, 60});
    visitor.Field("rise", rise, {0, 10000});
}

}  // namespace Halbrook::Score
