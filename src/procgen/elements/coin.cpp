/*
 * Handles the touch of a coin in a fixed order: tag filter, check of the score calculator held by
 * the base, credit, sound, despawn. A failed check therefore leaves the score and the coin as they
 * were.
 */
#include "procgen/elements/coin.h"

#include <stdexcept>

#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/runtime/engine.h"
#include "platform/scene/field_visitor.h"
#include "platform/scene/game_object.h"
#include "score/score_calculator.h"

namespace Halbrook::ProcGen::Elements {

void Coin::VisitFields(FieldVisitor& visitor) {
    Pickup::VisitFields(visitor);
    visitor.Field("coinTriggerEvent", coinTriggerEvent);
}

void Coin::OnTriggerEnter(Collider& other) {
    if (!other.GetGameObject().CompareTag("Player")) return;
    Score::ScoreCalculator* credited = Pickup::scoreCalculator;
    if (credited == nullptr) {
        throw std::logic_error("Coin '" + GetGameObject().Name() +
                               "' was picked up but no score calculator was set on it");
    }
    credited->PickupCoin();
    GetEngine().Audio().PostEvent(coinTriggerEvent, &GetGameObject());
    // Despawning comes last, so the sound is posted while the coin is still in play.
    Despawn();
}

}  // namespace Halbrook::ProcGen::Elements
