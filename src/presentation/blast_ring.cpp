#include "presentation/blast_ring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/line_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace Halbrook::Player::Presentation {

void BlastRing::Show(Vec3 centre, float radius) {
    if (blasts.size() != rings.size()) Start();
    if (rings.empty() || rings[next] == nullptr) return;
    LineRenderer& ring = *rings[next];
    Blast& blast = blasts[next];
    if (blast.age >= showTime) blast.alpha = ring.color.a;
    blast.centre = {centre.x, groundHeight, centre.z};
    blast.radius = radius;
    blast.age = 0.0f;
    ring.GetGameObject().SetActive(true);
    Draw(ring, blast);
    next = (next + 1) % rings.size();
}

void BlastRing::Start() {
    next = 0;
    blasts.assign(rings.size(), Blast{});
    for (std::size_t i = 0; i < rings.size(); ++i) {
        if (rings[i] == nullptr) continue;
        blasts[i].age = showTime;
        blasts[i].alpha = rings[i]->color.a;
        rings[i]->points.reserve(static_cast<std::size_t>(std::max(segments, 3)) + 1);
        rings[i]->GetGameObject().SetActive(false);
    }
}

void BlastRing::Update() {
    const float dt = GetTime().deltaTime;
    for (std::size_t i = 0; i < blasts.size(); ++i) {
        Blast& blast = blasts[i];
        if (rings[i] == nullptr || blast.age >= showTime) continue;
        blast.age += dt;
        if (blast.age >= showTime) {
            rings[i]->color.a = blast.alpha;
            rings[i]->GetGameObject().SetActive(false);
            continue;
        }
        Draw(*rings[i], blast);
    }
}

void BlastRing::VisitFields(FieldVisitor& visitor) {
    visitor.RefList("rings", rings);
    visitor.Field("segments", segments, {3, 256});
    visitor.Field("growTime", growTime, {0, 10});
    visitor.Field("showTime", showTime, {0, 10});
    visitor.Field("groundHeight", groundHeight, {-10, 10});
}

void BlastRing::Draw(LineRenderer& ring, const Blast& blast) {
    const float grown = growTime > 0.0f ? std::min(blast.age / growTime, 1.0f) : 1.0f;
    const float radius = blast.radius * (0.5f + 0.5f * grown);
    const float fadeTime = showTime - growTime;
    const float faded =
        fadeTime > 0.0f ? std::clamp((blast.age - growTime) / fadeTime, 0.0f, 1.0f) : 0.0f;
    ring.color.a = blast.alpha * (1.0f - faded);
    const int count = std::max(segments, 3);
    ring.points.clear();
    for (int i = 0; i <= count; ++i) {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        ring.points.push_back(blast.centre +
                              Vec3{std::cos(angle) * radius, 0.0f, std::sin(angle) * radius});
    }
}

}  // namespace Halbrook::Player::Presentation
