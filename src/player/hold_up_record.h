// The run's own record of what held the skater up: each frame, the pieces it touches or stands
// in, as they declare themselves (DeathCause); a blast that knocks it back, as the bullet tells
// it; a fling refused for want of stamina. When the crusher catches the skater, the cause is
// the highest-ranked hold-up still within its seconds, the latest of those; with none, the
// skater was simply outrun.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "player/events/i_fling_listener.h"

namespace Halbrook::Player {

class DeathCause;

class HoldUpRecord : public ComponentOf<HoldUpRecord>, public Events::IFlingListener {
  public:
    static constexpr const char* kTypeName = "HoldUpRecord";

    // Metres from the skater's centre within which a collider touches it.
    float reach = 0.6f;
    // A refused fling: below every piece's rank, remembered for `refusedFlingSeconds`.
    std::string refusedFlingCause = "stamina";
    int refusedFlingRank = -1;
    float refusedFlingSeconds = 3.0f;
    // A catch that nothing explains.
    std::string unexplainedCause = "outrun";

    // The skater was held up by `object` (a blast that knocked it back, say), if it declares
    // a cause.
    void NoteHoldUp(const GameObject& object);
    // What explains a catch now.
    std::string_view CauseNow() const;

    void OnFlingStarted(const FlingData& /*flingData*/) override {}
    void OnFlingRunning(const FlingData& /*flingData*/) override {}
    void OnFlingEnded(const FlingData& /*flingData*/) override {}
    void OnStaminaChanged(const FlingData& /*flingData*/) override {}
    void OnFlingRefused(const FlingData& flingData) override;

    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    struct Entry {
        std::string cause;
        int rank = 0;
        float seconds = 0.0f;
        double at = 0.0;
    };

    void Note(const DeathCause& declared);
    void Note(std::string_view cause, int rank, float seconds);

    std::vector<Entry> entries_;
};

}  // namespace Halbrook::Player
