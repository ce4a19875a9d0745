// The run's score: new forward distance plus a fixed value per coin, held exact and reported as
// a whole number (halves to the even neighbour), and the best score kept in the preference store.
#pragma once

#include "platform/core/observers.h"
#include "platform/core/vec3.h"
#include "player/events/i_move_listener.h"

namespace Halbrook {
class IPrefs;
}

namespace Halbrook::Player::Events {
class MoveEvents;
}

namespace Halbrook::Score {

class IScoreListener;

class ScoreCalculator : public Player::Events::IMoveListener {
  public:
    static constexpr const char* highScoreKey = "HB_HIGHSCORE";

    // Subscribes to the player's movement and reads the stored high score from `prefs`.
    ScoreCalculator(Player::Events::MoveEvents& moveEvents, IPrefs& prefs);
    ScoreCalculator(const ScoreCalculator&) = delete;
    ScoreCalculator& operator=(const ScoreCalculator&) = delete;

    float scorePerMeterMultiplier;
    float coinValue;

    // Ignores a listener that is already subscribed.
    void Subscribe(IScoreListener& listener);

    void OnPositionChanged(Vec3 position) override;
    void OnVelocityChanged(Vec3 velocity) override;

    void PickupCoin();
    // Score and best distance back to 0; the high score stays.
    void Reset();

    int GetScore() const;
    // The unrounded score, for run reports.
    float GetExactScore() const { return currentScore; }
    // The part of the score the distance gave, without the coins: what the course's zones
    // follow.
    float GetDistanceScore() const { return bestZ * scorePerMeterMultiplier; }
    int GetCurrentHighScore() const;
    bool HighScoreReached() const;
    bool PercentOfHighScoreReached(float percent) const;
    // Raises and stores the high score only when the run's score is strictly above it.
    void UpdateHighScore();

    // The stored high score as a whole number, 0 when none is stored.
    static int GetHighScore(const IPrefs& prefs);
    static void ResetHighScore(IPrefs& prefs);

  private:
    void LoadHighScore();
    void UpdateScore(Vec3 position);
    void NotifyScoreChanged(float newScore);

    IPrefs& prefs;
    Observers<IScoreListener> listeners;
    float bestZ = 0.0f;
    float currentScore = 0.0f;
    float currentHighScore = 0.0f;
};

}  // namespace Halbrook::Score
