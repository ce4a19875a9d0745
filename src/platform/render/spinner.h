// Turns its object and what hangs below it steadily about the object's own vertical axis, in
// game time (so it stops when the game is paused), in the drawing only: the transforms, and
// so every collider and physics query, stay where they are. Makes coins catch the eye. The turn
// is worked out from the game's clock when the frame is drawn, so a spinner costs nothing in a
// frame that is not drawn, and all coins turn in step. A machine's wheel turns with its
// machine's speed: a new rate multiplier carries the turn on from where it stands, without a jump.
#pragma once

#include "platform/core/quat.h"
#include "platform/scene/component.h"
#include "platform/scene/not_cloned.h"

namespace Halbrook {

class Spinner : public ComponentOf<Spinner> {
  public:
    static constexpr const char* kTypeName = "Spinner";

    // At a rate multiplier of 1.
    float degreesPerSecond = 180.0f;

    // The turn the drawing adds to the object's own rotation.
    Quat DrawnTurn() const;
    // Turns on at degreesPerSecond × `multiplier` from now (1 until it is set; 0 stands still).
    void SetRateMultiplier(float multiplier);
    float RateMultiplier() const { return turn_->multiplier; }

    void VisitFields(FieldVisitor& visitor) override;

  private:
    // Degrees of the turn at the game time `time`.
    double DegreesAt(double time) const;

    // How the turn goes on from the last change of rate; a copy starts afresh.
    struct Turn {
        float multiplier = 1.0f;
        // The turn's degrees at game time 0, had it always turned at the present rate.
        double degreesAtZero = 0.0;
    };
    NotCloned<Turn> turn_;
};

}  // namespace Halbrook
