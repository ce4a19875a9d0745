// What a pickup looks like on the screen: a jump of the score by at least `minimumJump` (a
// coin's worth, never the metres of skating) floats its "+N" up from `label`'s place and fades
// it over `showTime` seconds, and bursts `sparkle` (a particle effect at the skater).
#pragma once

#include "platform/core/vec2.h"
#include "platform/scene/component.h"
#include "score/i_score_listener.h"

namespace Halbrook {
class ParticleSystem;
class Text;
}  // namespace Halbrook

namespace Halbrook::Score {

class ScorePopup : public ComponentOf<ScorePopup>, public IScoreListener {
  public:
    static constexpr const char* kTypeName = "ScorePopup";

    Text* label = nullptr;
    ParticleSystem* sparkle = nullptr;
    float minimumJump = 10.0f;
    float showTime = 0.8f;
    // Pixels the label rises over showTime.
    float rise = 160.0f;

    void OnScoreChanged(float newScore) override;

    void Start() override;
    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    float lastScore = 0.0f;
    float shownFor = 0.0f;
    bool showing = false;
    Vec2 restingOffset;
};

}  // namespace Halbrook::Score
