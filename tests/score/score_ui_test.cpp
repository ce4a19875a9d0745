/*
 * Sends scores to a ScoreUI and checks that its Text shows them as plain whole digits.
 */
#include "score/score_ui.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "platform/runtime/engine.h"
#include "platform/ui/text.h"

namespace Halbrook::Score {
namespace {

TEST(ScoreUI, ShowsTheWholeScoreWithoutAFraction) {
    Engine engine{EngineServices{}};
    engine.RegisterScene(1, [](Scene&) {});
    engine.LoadScene(1);
    GameObject& label = engine.ActiveScene()->CreateObject("ScoreLabel");
    auto* scoreUI = label.AddComponent<ScoreUI>();
    scoreUI->scoreText = label.AddComponent<Text>();

    // The larger scores matter because default stream formatting, with six significant digits,
    // would turn 1234567 into 1.23457e+06.
    for (const auto& [score, text] :
         {std::pair{45.0f, "45"}, std::pair{0.0f, "0"}, std::pair{1234567.0f, "1234567"},
          std::pair{10000000.0f, "10000000"}}) {
        scoreUI->OnScoreChanged(score);
        EXPECT_EQ(scoreUI->scoreText->text, text);
    }
}

}  // namespace
}  // namespace Halbrook::Score
