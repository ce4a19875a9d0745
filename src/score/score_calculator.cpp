#include "score/score_calculator.h"

#include <algorithm>
#include <cmath>

#include "platform/prefs/prefs.h"
#include "player/events/move_events.h"
#include "score/i_score_listener.h"

namespace Halbrook::Score {
namespace {

// Nearest integer with exact halves going to the even neighbour (the default rounding mode).
float NearestWhole(float value) {
    return std::nearbyint(value);
}

int ToWholeNumber(float value) {
    // The stored high score comes from outside the game: keep its conversion defined.
    constexpr float kLargestBelowIntMax = 2147483520.0f;
    constexpr float kIntMin = -2147483648.0f;
    // NaN would pass through std::clamp unchanged, and converting it to int is undefined.
    if (std::isnan(value)) return 0;
    // INT_MAX becomes 2147483648 as a float, one past what int holds, so the upper limit is the
    // next float below it.
    return static_cast<int>(std::clamp(NearestWhole(value), kIntMin, kLargestBelowIntMax));
}

}  // namespace

ScoreCalculator::ScoreCalculator(Player::Events::MoveEvents& moveEvents, IPrefs& prefs)
    : scorePerMeterMultiplier(1.0f), coinValue(45.0f), prefs(prefs) {
    moveEvents.Subscribe(*this);
    LoadHighScore();
}

void ScoreCalculator::Subscribe(IScoreListener& listener) {
    listeners.Subscribe(listener);
}

void ScoreCalculator::OnPositionChanged(Vec3 position) {
    if (!(position.z > bestZ)) return;
    UpdateScore(position);
}

void ScoreCalculator::OnVelocityChanged(Vec3 /*velocity*/) {}

void ScoreCalculator::PickupCoin() {
    currentScore += coinValue;
    NotifyScoreChanged(NearestWhole(currentScore));
}

void ScoreCalculator::Reset() {
    currentScore = 0.0f;
    bestZ = 0.0f;
    NotifyScoreChanged(0.0f);
}

int ScoreCalculator::GetScore() const {
    return ToWholeNumber(currentScore);
}

int ScoreCalculator::GetCurrentHighScore() const {
    return ToWholeNumber(currentHighScore);
}

bool ScoreCalculator::HighScoreReached() const {
    // Already true at score 0 when no high score is stored.
    return currentScore >= currentHighScore;
}

// `percent` is a fraction: 0.5 asks for half the high score.
bool ScoreCalculator::PercentOfHighScoreReached(float percent) const {
    return currentScore >= currentHighScore * percent;
}

void ScoreCalculator::UpdateHighScore() {
    // Another game on the same store (a second tab of the page) may have set a higher one
    // since this run began: that one stays, and is the one shown.
    currentHighScore = std::max(currentHighScore, prefs.GetFloat(highScoreKey, 0.0f));
    if (!(currentScore > currentHighScore)) return;
    currentHighScore = currentScore;
    prefs.RaiseFloat(highScoreKey, currentScore);
}

int ScoreCalculator::GetHighScore(const IPrefs& prefs) {
    return ToWholeNumber(prefs.GetFloat(highScoreKey, 0.0f));
}

void ScoreCalculator::ResetHighScore(IPrefs& prefs) {
    prefs.SetFloat(highScoreKey, 0.0f);
}

void ScoreCalculator::LoadHighScore() {
    currentHighScore = prefs.GetFloat(highScoreKey, 0.0f);
}

void ScoreCalculator::UpdateScore(Vec3 position) {
    currentScore += (position.z - bestZ) * scorePerMeterMultiplier;
    // Listeners that read the distance find this movement's metres in it.
    bestZ = position.z;
    NotifyScoreChanged(NearestWhole(currentScore));
}

void ScoreCalculator::NotifyScoreChanged(float newScore) {
    listeners.Notify(&IScoreListener::OnScoreChanged, newScore);
}

}  // namespace Halbrook::Score
