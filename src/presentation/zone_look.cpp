#include "presentation/zone_look.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/scene/time.h"
#include "score/score_calculator.h"
#include "shared/required_reference.h"

namespace Halbrook::Player::Presentation {
namespace {

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace

void ZoneLook::Look::VisitFields(FieldVisitor& visitor) {
    visitor.Field("fromScore", fromScore, {0, 1e9});
    visitor.Field("skyHorizon", skyHorizon);
    visitor.Field("skyZenith", skyZenith);
    visitor.Field("sunColor", sunColor);
}

std::size_t ZoneLook::LookAt(float score) const {
    std::size_t at = 0;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        if (score >= looks[i].fromScore) at = i;
    }
    return at;
}

void ZoneLook::Follow(const Score::ScoreCalculator& calculator) {
    course = &calculator;
}

void ZoneLook::OnScoreChanged(float newScore) {
    if (looks.empty()) return;
    if (course != nullptr) newScore = course->GetDistanceScore();
    const std::size_t next = LookAt(newScore);
    if (next == current) return;
    const Camera& camera = RequiredReference(view, kTypeName, "view");
    from = {0.0f, camera.skyHorizonColor, camera.skyZenithColor,
            sun != nullptr ? sun->color : looks[next].sunColor};
    current = next;
    // A new run starts in the first look at once; a zone reached later blends into its own.
    blended = newScore > 0.0f ? 0.0f : 1.0f;
    if (blended >= 1.0f) Show(looks[current]);
}

void ZoneLook::Start() {
    if (looks.empty()) return;
    current = 0;
    blended = 1.0f;
    Show(looks[0]);
}

void ZoneLook::Update() {
    if (blended >= 1.0f || looks.empty()) return;
    blended = blendTime > 0.0f ? std::min(blended + GetTime().deltaTime / blendTime, 1.0f) : 1.0f;
    const Look& to = looks[current];
    Show({to.fromScore, Mix(from.skyHorizon, to.skyHorizon, blended),
          Mix(from.skyZenith, to.skyZenith, blended), Mix(from.sunColor, to.sunColor, blended)});
}

void ZoneLook::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("view", view);
    visitor.Ref("sun", sun);
    visitor.List("looks", looks);
    visitor.Field("blendTime", blendTime, {0, 60});
}

void ZoneLook::Show(const Look& look) {
    Camera& camera = RequiredReference(view, kTypeName, "view");
    camera.skyHorizonColor = look.skyHorizon;
    camera.skyZenithColor = look.skyZenith;
    if (sun != nullptr) sun->color = look.sunColor;
}

}  // namespace Halbrook::Player::Presentation
