// The wall that chases the player along +z. It moves only while the run lets it, at the speed
// its curve gives for the whole-number score, or at a fixed catch-up speed while it lags too
// far behind; the player entering its trigger volume, or being passed in one step, ends the run,
// as does a skater or crusher whose position is no longer a finite number.
#pragma once

#include <string>

#include "platform/core/vec3.h"
#include "platform/scene/component.h"
#include "shared/difficulty_curve.h"

namespace Halbrook::Score {
class ScoreCalculator;
}

namespace Halbrook::Flow {

class GameManager;

class Crusher : public ComponentOf<Crusher> {
  public:
    static constexpr const char* kTypeName = "Crusher";

    // Metres per second for each score zone; above 0, so that a skater who stops is caught.
    DifficultyCurve speedController{{0.5, 100}};
    float catchUpSpeed = 9.0f;
    // Metres; beyond it the catch-up speed applies.
    float catchUpDistance = 20.0f;
    bool shouldMove = false;
    // Metres behind the player the crusher is put on a revive.
    float reviveDistanceOffset = 0.0f;
    Vec3 startingPosition;

    // Takes the player's tag from `player`, whose position it chases.
    void Bind(GameManager& gameManager, GameObject& player,
              Score::ScoreCalculator& scoreCalculator);
    void ResetPosition();
    void ResetPositionForRevive();
    void SetShouldMove(bool shouldMove);
    // Metres along the course from the crusher to the player (negative once the player is
    // behind it).
    float DistanceToPlayer() const;
    // Metres per second it moved at in its last update: 0 while it is held.
    float Speed() const { return currentSpeed; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    void Move();
    float GetSpeed() const;
    bool ShouldCatchUp() const;
    bool PositionsAreFinite() const;
    void PlayerTouched();
    // Bind sets the references; a crusher used before it fails naming the missing one.
    GameObject& PlayerObject() const;

    Vec3 direction = Vec3::Forward();
    float currentSpeed = 0.0f;
    std::string playerTag;
    GameManager* gameManager = nullptr;
    Score::ScoreCalculator* scoreCalculator = nullptr;
    GameObject* player = nullptr;
};

}  // namespace Halbrook::Flow
