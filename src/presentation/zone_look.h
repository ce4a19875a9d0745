// The course's look changes with the score zones: each look (from its score on) has a sky, the
// haze the far world fades into and a sunlight colour; reaching a look blends to it over
// `blendTime` seconds, and a new run (a score of 0) is back at the first at once. Following a
// score calculator, the look goes by the distance part of the score, as the course's pieces
// and scenery do, so coins do not bring the evening sky over the afternoon's fields.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "score/i_score_listener.h"

namespace Halbrook {
class Camera;
class Light;
}  // namespace Halbrook

namespace Halbrook::Score {
class ScoreCalculator;
}

namespace Halbrook::Player::Presentation {

class ZoneLook : public ComponentOf<ZoneLook>, public Score::IScoreListener {
  public:
    static constexpr const char* kTypeName = "ZoneLook";

    struct Look {
        float fromScore = 0.0f;
        Color skyHorizon;
        Color skyZenith;
        Color sunColor;
        void VisitFields(FieldVisitor& visitor);
    };

    Camera* view = nullptr;
    Light* sun = nullptr;
    // In order of fromScore, the first from 0.
    std::vector<Look> looks;
    float blendTime = 2.5f;

    // The look in place at `score`.
    std::size_t LookAt(float score) const;
    // From now on a score notification only says when to look again: the look goes by the
    // calculator's distance score.
    void Follow(const Score::ScoreCalculator& calculator);

    void OnScoreChanged(float newScore) override;
    void Start() override;
    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    void Show(const Look& look);

    const Score::ScoreCalculator* course = nullptr;
    std::size_t current = 0;
    Look from;
    float blended = 1.0f;  // 0 at the start of a blend, 1 once there
};

}  // namespace Halbrook::Player::Presentation
