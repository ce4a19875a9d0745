#include "score/score_ui.h"

#include "platform/ui/text.h"
#include "shared/general_number_format.h"
#include "shared/required_reference.h"

namespace Halbrook::Score {

void ScoreUI::Freeze(int score) {
    frozen = true;
    Label().text = FormatGeneralNumber(static_cast<float>(score));
}

void ScoreUI::Thaw() {
    frozen = false;
    Label().text = FormatGeneralNumber(latestScore);
}

void ScoreUI::OnScoreChanged(float newScore) {
    latestScore = newScore;
    if (!frozen) Label().text = FormatGeneralNumber(newScore);
}

Text& ScoreUI::Label() const {
    return RequiredReference(scoreText, kTypeName, "scoreText");
}

void ScoreUI::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("scoreText", scoreText);
}

}  // namespace Halbrook::Score
