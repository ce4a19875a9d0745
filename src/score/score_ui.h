// The in-game score label.
#pragma once

#include "platform/scene/component.h"
#include "score/i_score_listener.h"

namespace Halbrook {
class Text;
}

namespace Halbrook::Score {

// Keeps no score of its own: it rewrites the label on each notification and leaves the text alone
// until the first one arrives.
class ScoreUI : public ComponentOf<ScoreUI>, public IScoreListener {
  public:
    static constexpr const char* kTypeName = "ScoreUI";

    Text* scoreText = nullptr;

    void OnScoreChanged(float newScore) override;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Halbrook::Score
