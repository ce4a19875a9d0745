// The in-game score label. Held still behind the death screen at the score the screen shows,
// though the skater pushed on by the crusher may still be adding distance.
#pragma once

#include "platform/scene/component.h"
#include "score/i_score_listener.h"

namespace Halbrook {
class Text;
}

namespace Halbrook::Score {

class ScoreUI : public ComponentOf<ScoreUI>, public IScoreListener {
  public:
    static constexpr const char* kTypeName = "ScoreUI";

    Text* scoreText = nullptr;

    // Shows `score` and holds it until Thaw, which shows the latest score again.
    void Freeze(int score);
    void Thaw();

    void OnScoreChanged(float newScore) override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    Text& Label() const;

    float latestScore = 0.0f;
    bool frozen = false;
};

}  // namespace Halbrook::Score
