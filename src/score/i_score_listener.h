// Hears every change of the run's whole-number score.
#pragma once

namespace Halbrook::Score {

class IScoreListener {
  public:
    virtual ~IScoreListener() = default;
    // `newScore` is always a whole number.
    virtual void OnScoreChanged(float newScore) = 0;
};

}  // namespace Halbrook::Score
