/*
 * Writes each reported score into the label as plain decimal digits, so ten million shows as
 * 10000000 without an exponent.
 */
#include "score/score_ui.h"

#include "platform/ui/text.h"
#include "player/required_reference.h"
#include "shared/general_number_format.h"

namespace Halbrook::Score {

void ScoreUI::OnScoreChanged(float newScore) {
    RequiredReference(scoreText, kTypeName, "scoreText").text = FormatGeneralNumber(newScore);
}

void ScoreUI::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("scoreText", scoreText);
}

}  // namespace Halbrook::Score
