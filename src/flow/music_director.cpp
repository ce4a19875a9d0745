#include "flow/music_director.h"

#include <algorithm>
#include <cmath>

#include "flow/crusher.h"
#include "platform/audio/audio.h"
#include "platform/runtime/engine.h"
#include "shared/required_reference.h"

namespace Halbrook::Flow {

void MusicDirector::Update() {
    const Crusher& wall = RequiredReference(crusher, kTypeName, "crusher");
    const float target = wall.shouldMove ? 1.0f : 0.0f;
    const float seconds = target > intensity ? riseSeconds : fallSeconds;
    const float step = seconds > 0.0f ? GetTime().deltaTime / seconds : 1.0f;
    const float next = target > intensity ? std::min(target, intensity + step)
                                          : std::max(target, intensity - step);
    if (intensitySent && next == intensity) return;
    intensity = next;
    intensitySent = true;
    GetEngine().Audio().SetParameter(intensityParameter, intensity);
}

void MusicDirector::OnScoreChanged(float newScore) {
    const float stepped =
        scoreStep > 0.0f ? std::floor(newScore / scoreStep) * scoreStep : newScore;
    if (stepped == sentScore) return;
    sentScore = stepped;
    GetEngine().Audio().SetParameter(scoreParameter, stepped);
}

void MusicDirector::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("crusher", crusher);
    visitor.Field("intensityParameter", intensityParameter);
    visitor.Field("scoreParameter", scoreParameter);
    visitor.Field("riseSeconds", riseSeconds, {0, 60});
    visitor.Field("fallSeconds", fallSeconds, {0, 60});
    visitor.Field("scoreStep", scoreStep, {0.1, 1e6});
}

}  // namespace Halbrook::Flow
