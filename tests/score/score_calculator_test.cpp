#include "score/score_calculator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/prefs/memory_prefs.h"
#include "platform/runtime/engine.h"
#include "player/dynamic_move_data.h"
#include "player/events/move_events.h"
#include "score/i_score_listener.h"

namespace Halbrook::Score {
namespace {

using Player::Events::MoveEvents;

// Keeps every notification in order, so comparing the vector checks the number of calls as well as
// their values.
class HeardScores : public IScoreListener {
  public:
    void OnScoreChanged(float newScore) override { heard.push_back(newScore); }
    std::vector<float> heard;
};

// Counts the high score writes that reach the store.
class CountingPrefs : public IPrefs {
  public:
    bool HasKey(const std::string& key) const override { return inner.HasKey(key); }
    int GetInt(const std::string& key, int defaultValue) const override {
        return inner.GetInt(key, defaultValue);
    }
    float GetFloat(const std::string& key, float defaultValue) const override {
        return inner.GetFloat(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) override { inner.SetInt(key, value); }
    void SetFloat(const std::string& key, float value) override {
        ++floatWrites;
        inner.SetFloat(key, value);
    }
    std::string GetText(const std::string& key, const std::string& defaultValue) const override {
        return inner.GetText(key, defaultValue);
    }
    void SetText(const std::string& key, const std::string& value) override {
        inner.SetText(key, value);
    }
    void DeleteKey(const std::string& key) override { inner.DeleteKey(key); }

    // Tests seed and inspect the store through this member directly, which leaves floatWrites
    // counting just the writes made through the wrapper.
    MemoryPrefs inner;
    int floatWrites = 0;
};

class ScoreCalculatorTest : public ::testing::Test {
  protected:
    // A scene has to be loaded before ActiveScene can be used, and MoveEvents needs a
    // DynamicMoveData that lives on an object in that scene.
    void SetUp() override {
        engine.RegisterScene(1, [](Scene&) {});
        engine.LoadScene(1);
        GameObject& sampler = engine.ActiveScene()->CreateObject("Sampler");
        moveEvents = std::make_unique<MoveEvents>(*sampler.AddComponent<DynamicMoveData>());
    }

    // Seed prefs.inner before calling this, as a high score stored afterwards is not picked up.
    // The fixture's heard is already subscribed on return.
    std::unique_ptr<ScoreCalculator> MakeCalculator() {
        auto calculator = std::make_unique<ScoreCalculator>(*moveEvents, prefs);
        calculator->Subscribe(heard);
        return calculator;
    }
    // Only z varies; x and y are held fixed, so the expected scores follow from forward distance
    // alone.
    void MoveTo(float z) { moveEvents->NotifyPositionChanged({3.0f, 0.5f, z}); }

    // Declared before moveEvents so that it is destroyed after it, since moveEvents is built on a
    // component in this engine's scene.
    Engine engine{EngineServices{}};
    std::unique_ptr<MoveEvents> moveEvents;
    CountingPrefs prefs;
    HeardScores heard;
};

// The whole number is expected both from GetScore and as the one value the listener hears.
struct WholeCase {
    float z;
    int whole;
};

class ScoreWholeNumberTest : public ScoreCalculatorTest,
                             public ::testing::WithParamInterface<WholeCase> {};

// 2.5 gives 2 and 3.5 gives 4, while 2.51 is past the half and gives 3. The halves are exact in
// binary, so they are true ties. One notification is expected even where the rounded score stays
// 0, as at 0.4.
TEST_P(ScoreWholeNumberTest, ExactHalvesGoToTheEvenNeighbour) {
    auto calculator = MakeCalculator();
    MoveTo(GetParam().z);
    EXPECT_EQ(calculator->GetScore(), GetParam().whole);
    EXPECT_EQ(heard.heard, std::vector<float>{static_cast<float>(GetParam().whole)});
}

INSTANTIATE_TEST_SUITE_P(Distances, ScoreWholeNumberTest,
                         ::testing::Values(WholeCase{0.4f, 0}, WholeCase{0.5f, 0},
                                           WholeCase{1.5f, 2}, WholeCase{2.4f, 2},
                                           WholeCase{2.5f, 2}, WholeCase{2.51f, 3},
                                           WholeCase{2.6f, 3}, WholeCase{3.5f, 4},
                                           WholeCase{200.5f, 200}, WholeCase{201.5f, 202}));

TEST_F(ScoreCalculatorTest, OnlyNewForwardGroundScoresFromZ0) {
    auto calculator = MakeCalculator();
    calculator->scorePerMeterMultiplier = 2.0f;
    MoveTo(10.0f);  // from z = 0, not from wherever the player starts
    MoveTo(4.0f);   // back
    MoveTo(10.0f);  // ground already counted
    MoveTo(12.25f);
    // The first move gives 10 * 2 = 20 and the last adds 2.25 * 2 = 4.5. Going back and regaining
    // the same ground notifies nobody, hence two entries for four moves.
    EXPECT_EQ(heard.heard, (std::vector<float>{20.0f, 24.0f}));
    EXPECT_EQ(calculator->GetScore(), 24);  // 24.5 held exactly, reported to the even 24
}

// A coin is worth 45 here. After two coins, half a metre makes 90.5, heard as 90, and the third
// coin makes 135.5, heard as 136. Adding to the rounded 90 instead would end at 135, so this also
// shows that the fraction is carried along.
TEST_F(ScoreCalculatorTest, CoinsAddTheirValueAndAccumulateWithDistance) {
    auto calculator = MakeCalculator();
    calculator->PickupCoin();
    calculator->PickupCoin();
    MoveTo(0.5f);
    calculator->PickupCoin();
    EXPECT_EQ(heard.heard, (std::vector<float>{45.0f, 90.0f, 90.0f, 136.0f}));
}

// The run to 50 beats the stored 30. Reset must also forget the farthest z: if 50 were still
// remembered, moving to 5 would count as old ground and score nothing. Listeners are told of the
// return to 0.
TEST_F(ScoreCalculatorTest, ResetStartsDistanceAgainAndKeepsTheHighScore) {
    prefs.inner.SetFloat(ScoreCalculator::highScoreKey, 30.0f);
    auto calculator = MakeCalculator();
    MoveTo(50.0f);
    calculator->UpdateHighScore();
    calculator->Reset();
    EXPECT_EQ(calculator->GetScore(), 0);
    EXPECT_EQ(heard.heard.back(), 0.0f);
    EXPECT_EQ(calculator->GetCurrentHighScore(), 50);
    MoveTo(5.0f);
    EXPECT_EQ(calculator->GetScore(), 5);
}

// MakeCalculator has already subscribed heard, so the call here is its second. Both listeners must
// still get a single 45 for one coin.
TEST_F(ScoreCalculatorTest, SubscribingTwiceNotifiesOnce) {
    auto calculator = MakeCalculator();
    calculator->Subscribe(heard);
    HeardScores second;
    calculator->Subscribe(second);
    calculator->Subscribe(second);
    calculator->PickupCoin();
    EXPECT_EQ(heard.heard, std::vector<float>{45.0f});
    EXPECT_EQ(second.heard, std::vector<float>{45.0f});
}

// Reaching the high score includes equality, but writing it takes a strictly greater score.
// Seeding through inner keeps floatWrites at 0 beforehand.
TEST_F(ScoreCalculatorTest, RunEndingExactlyAtTheHighScoreDoesNotRewriteIt) {
    prefs.inner.SetFloat(ScoreCalculator::highScoreKey, 100.0f);
    auto calculator = MakeCalculator();
    MoveTo(100.0f);
    calculator->UpdateHighScore();
    EXPECT_EQ(prefs.floatWrites, 0);
    EXPECT_TRUE(calculator->HighScoreReached());
    EXPECT_EQ(calculator->GetCurrentHighScore(), 100);
}

// Two tabs of the page share one store: a run that began before the other set a higher score
// must not write its lower one over it.
TEST_F(ScoreCalculatorTest, AHigherScoreStoredSinceTheRunBeganStays) {
    prefs.inner.SetFloat(ScoreCalculator::highScoreKey, 30.0f);
    auto calculator = MakeCalculator();
    MoveTo(45.0f);
    prefs.inner.SetFloat(ScoreCalculator::highScoreKey, 51.0f);
    calculator->UpdateHighScore();
    EXPECT_EQ(prefs.floatWrites, 0);
    EXPECT_EQ(prefs.inner.GetFloat(ScoreCalculator::highScoreKey), 51.0f);
    EXPECT_EQ(calculator->GetCurrentHighScore(), 51);
    EXPECT_FALSE(calculator->HighScoreReached());
}

TEST_F(ScoreCalculatorTest, BeatenHighScoreIsStoredExactly) {
    prefs.inner.SetFloat(ScoreCalculator::highScoreKey, 50.0f);
    auto calculator = MakeCalculator();
    MoveTo(60.5f);
    // The comparison is with the 50 read at the start, so this already holds in mid-run, before
    // UpdateHighScore is called.
    EXPECT_TRUE(calculator->HighScoreReached());
    EXPECT_EQ(prefs.floatWrites, 0);  // only the end of a run writes it
    calculator->UpdateHighScore();
    // The store keeps the fraction; rounding happens on reading, where 60.5 is a tie and goes to
    // 60.
    EXPECT_EQ(prefs.inner.GetFloat(ScoreCalculator::highScoreKey), 60.5f);
    EXPECT_EQ(calculator->GetCurrentHighScore(), 60);
    EXPECT_EQ(ScoreCalculator::GetHighScore(prefs), 60);
}

TEST_F(ScoreCalculatorTest, WithoutStoredHighScoreTheFirstScoringRunStoresIt) {
    EXPECT_EQ(ScoreCalculator::GetHighScore(prefs), 0);
    auto calculator = MakeCalculator();
    EXPECT_EQ(calculator->GetCurrentHighScore(), 0);
    calculator->UpdateHighScore();  // a run that scored nothing
    // A score of 0 does not exceed the missing high score's 0, so the key is not even created.
    EXPECT_FALSE(prefs.inner.HasKey(ScoreCalculator::highScoreKey));
    MoveTo(37.5f);
    calculator->UpdateHighScore();
    EXPECT_EQ(prefs.inner.GetFloat(ScoreCalculator::highScoreKey), 37.5f);
    EXPECT_EQ(ScoreCalculator::GetHighScore(prefs), 38);
    // A calculator made afterwards starts from the stored 37.5, which is reported as 38, the even
    // neighbour.
    EXPECT_EQ(MakeCalculator()->GetCurrentHighScore(), 38);
}

// 49.5 is reported as 50, yet half of 100 is not reached, because the exact 49.5 is compared with
// 50. At 0.49 the threshold is 49, which it passes.
TEST_F(ScoreCalculatorTest, PercentOfHighScoreComparesExactScores) {
    prefs.inner.SetFloat(ScoreCalculator::highScoreKey, 100.0f);
    auto calculator = MakeCalculator();
    MoveTo(49.5f);
    EXPECT_EQ(calculator->GetScore(), 50);
    EXPECT_FALSE(calculator->PercentOfHighScoreReached(0.5f));
    EXPECT_TRUE(calculator->PercentOfHighScoreReached(0.49f));
    EXPECT_FALSE(calculator->HighScoreReached());
}

// The calculator holds the 80 it read when made, so clearing the store does not change what a run
// in progress is measured against.
TEST_F(ScoreCalculatorTest, ResetHighScoreChangesOnlyTheStoredValue) {
    prefs.inner.SetFloat(ScoreCalculator::highScoreKey, 80.0f);
    auto calculator = MakeCalculator();
    ScoreCalculator::ResetHighScore(prefs);
    EXPECT_EQ(ScoreCalculator::GetHighScore(prefs), 0);
    EXPECT_EQ(calculator->GetCurrentHighScore(), 80);
}

}  // namespace
}  // namespace Halbrook::Score
