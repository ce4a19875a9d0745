// What makes the run's music build: it tells the sound two game parameters, which the sound
// bank's curves turn into the music's layers. `intensityParameter` goes from 0 to 1 while the
// run is on (the crusher moving), rising over `riseSeconds` after the start or the countdown
// and dropping over `fallSeconds` at a death; `scoreParameter` carries the run's score, in
// steps of `scoreStep`, so that layers come in with the score's zones. The crusher's nearness
// reaches the music through the crusher warning's distance parameter.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "score/i_score_listener.h"

namespace Halbrook::Flow {

class Crusher;

class MusicDirector : public ComponentOf<MusicDirector>, public Score::IScoreListener {
  public:
    static constexpr const char* kTypeName = "MusicDirector";

    Crusher* crusher = nullptr;
    std::string intensityParameter = "Music_Intensity";
    std::string scoreParameter = "Music_Score";
    float riseSeconds = 2.0f;
    float fallSeconds = 0.5f;
    float scoreStep = 10.0f;

    void Update() override;
    void OnScoreChanged(float newScore) override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    float intensity = 0.0f;
    bool intensitySent = false;
    float sentScore = -1.0f;
};

}  // namespace Halbrook::Flow
