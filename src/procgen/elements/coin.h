// A coin: when the player's collider enters its trigger it adds to the score, plays its sound
// on itself and goes back to its pool. Anything else passes through.
#pragma once

#include <string>

#include "procgen/elements/pickup.h"

namespace Halbrook::ProcGen::Elements {

class Coin : public ComponentOf<Coin, Pickup> {
  public:
    static constexpr const char* kTypeName = "Coin";

    std::string coinTriggerEvent = "Play_Coin";

    void VisitFields(FieldVisitor& visitor) override;
    // Throws std::logic_error when the player touches a coin whose score calculator was never
    // set, before anything else happens.
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Halbrook::ProcGen::Elements
