// A row of bollards that rise out of the road and sink back into it, over and over: they stand
// raised for raisedTime seconds, sink for moveTime, lie sunk (their tops below the road) for
// loweredTime, and rise for moveTime again. Raised, they stop the skater; sunk, the skater rolls
// over them. Every spawn of the piece starts the cycle again at phaseStart seconds into it, so
// a player meets the row in the same state at the same distance of the same seed.
//
// Authored on a bollard piece, beside its GridData:
//   - type: BollardBehaviour
//     gridData: .
//     bollards: Bollards        # the object that carries every bollard, moved up and down
//     sinkDepth: 1.1            # metres the bollards go down from where the piece puts them
//     raisedTime: 1.5
//     loweredTime: 1.5
//     moveTime: 0.4
//     phaseStart: 0
#include <algorithm>
#include <cmath>

#include "obstacles/obs_behaviour.h"
#include "platform/content/component_registry.h"
#include "platform/core/vec3.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "shared/required_reference.h"

namespace Halbrook {
namespace {

class BollardBehaviour : public ComponentOf<BollardBehaviour, ProcGen::Elements::ObsBehaviour> {
  public:
    static constexpr const char* kTypeName = "BollardBehaviour";

    GameObject* bollards = nullptr;
    float sinkDepth = 1.1f;
    float raisedTime = 1.5f;
    float loweredTime = 1.5f;
    float moveTime = 0.4f;
    float phaseStart = 0.0f;

    // Where the piece puts the bollards is where they stand raised.
    void Awake() override {
        raisedPosition =
            RequiredReference(bollards, kTypeName, "bollards").GetTransform().LocalPosition();
    }
    void OnEnable() override {
        elapsed = phaseStart;
        Place();
    }
    void Update() override {
        elapsed += GetTime().deltaTime;
        Place();
    }
    void VisitFields(FieldVisitor& visitor) override {
        ObsBehaviour::VisitFields(visitor);
        visitor.Ref("bollards", bollards);
        visitor.Field("sinkDepth", sinkDepth, {0, 5});
        visitor.Field("raisedTime", raisedTime, {0, 60});
        visitor.Field("loweredTime", loweredTime, {0, 60});
        visitor.Field("moveTime", moveTime, {0, 10});
        visitor.Field("phaseStart", phaseStart, {0, 60});
    }

  private:
    // How far down the bollards are at a time of the cycle: 0 raised, 1 sunk.
    float Sunk(float time) const {
        const float period = raisedTime + moveTime + loweredTime + moveTime;
        // A cycle of no length has nothing to show: the bollards stay up.
        if (period <= 0.0f) return 0.0f;
        float t = std::fmod(time, period);
        if (t < 0.0f) t += period;
        if (t < raisedTime) return 0.0f;
        t -= raisedTime;
        if (t < moveTime) return t / moveTime;
        t -= moveTime;
        if (t < loweredTime) return 1.0f;
        t -= loweredTime;
        return moveTime > 0.0f ? 1.0f - std::clamp(t / moveTime, 0.0f, 1.0f) : 0.0f;
    }
    void Place() {
        RequiredReference(bollards, kTypeName, "bollards")
            .GetTransform()
            .SetLocalPosition(raisedPosition - Vec3(0, sinkDepth * Sunk(elapsed), 0));
    }

    Vec3 raisedPosition;
    float elapsed = 0.0f;
};

const ComponentRegistration<BollardBehaviour> registration;

}  // namespace
}  // namespace Halbrook
