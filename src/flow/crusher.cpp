#include "flow/crusher.h"

#include <cmath>

#include "flow/game_manager.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "score/score_calculator.h"
#include "shared/required_reference.h"

namespace Halbrook::Flow {

void Crusher::Bind(GameManager& gameManager, GameObject& player,
                   Score::ScoreCalculator& scoreCalculator) {
    this->gameManager = &gameManager;
    this->player = &player;
    this->scoreCalculator = &scoreCalculator;
    // OnTriggerEnter recognises the player by this tag, not by comparing objects.
    playerTag = player.Tag();
}

void Crusher::ResetPosition() {
    GetGameObject().GetTransform().SetPosition(startingPosition);
}

// Places the crusher behind the player along z, in line with it on x and at its own height. With
// the player at z = 100 and an offset of 20, it lands at z = 80.
void Crusher::ResetPositionForRevive() {
    Transform& transform = GetGameObject().GetTransform();
    const Vec3 playerPosition = PlayerObject().GetTransform().Position();
    transform.SetPosition(
        {playerPosition.x, transform.Position().y, playerPosition.z - reviveDistanceOffset});
}

void Crusher::SetShouldMove(bool shouldMove) {
    this->shouldMove = shouldMove;
}

// Signed and along z only: positive while the player is ahead, negative once the crusher has
// passed it.
float Crusher::DistanceToPlayer() const {
    return PlayerObject().GetTransform().Position().z - GetGameObject().GetTransform().Position().z;
}

void Crusher::Start() {
    speedController.CheckForRemoteUpdates(GetEngine().RemoteSettings());
}

void Crusher::Update() {
    currentSpeed = 0.0f;
    if (!shouldMove) return;
    if (!PositionsAreFinite()) {
        // Nothing could ever catch a skater that is nowhere: the run ends instead of running on.
        Log::Error(
            "Crusher: the skater or the crusher left the course (a position is not a "
            "finite number); the run ends");
        PlayerTouched();
        return;
    }
    Move();
}

void Crusher::OnTriggerEnter(Collider& other) {
    // Every entry of the player ends the run, whatever the run state.
    if (other.GetGameObject().CompareTag(playerTag)) PlayerTouched();
}

void Crusher::VisitFields(FieldVisitor& visitor) {
    visitor.Group("speedController", speedController);
    visitor.Field("catchUpSpeed", catchUpSpeed, {0.5, 200});
    visitor.Field("catchUpDistance", catchUpDistance, {1, 1000});
    visitor.Field("shouldMove", shouldMove);
    visitor.Field("reviveDistanceOffset", reviveDistanceOffset, {0, 1000});
    visitor.Field("startingPosition", startingPosition);
    visitor.Ref("player", player);
}

void Crusher::Move() {
    currentSpeed = ShouldCatchUp() ? catchUpSpeed : GetSpeed();
    const bool wasBehind = DistanceToPlayer() > 0.0f;
    Transform& transform = GetGameObject().GetTransform();
    transform.SetPosition(transform.Position() + direction * currentSpeed * GetTime().deltaTime);
    // A step long enough to carry the wall past the skater never overlaps it at the step's end:
    // passing it is being caught, however fast the wall moves.
    if (wasBehind && DistanceToPlayer() <= 0.0f) PlayerTouched();
}

bool Crusher::PositionsAreFinite() const {
    const auto finite = [](Vec3 p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    };
    return finite(GetGameObject().GetTransform().Position()) &&
           finite(PlayerObject().GetTransform().Position());
}

float Crusher::GetSpeed() const {
    const Score::ScoreCalculator& score =
        RequiredReference(scoreCalculator, kTypeName, "scoreCalculator");
    return speedController.GetValue(static_cast<float>(score.GetScore()));
}

// Unlike DistanceToPlayer, this is the straight-line distance, so sideways and height differences
// count too. At exactly catchUpDistance the normal speed still applies.
bool Crusher::ShouldCatchUp() const {
    return Vec3::Distance(GetGameObject().GetTransform().Position(),
                          PlayerObject().GetTransform().Position()) > catchUpDistance;
}

void Crusher::PlayerTouched() {
    RequiredReference(gameManager, kTypeName, "gameManager").EndRun();
}

GameObject& Crusher::PlayerObject() const {
    return RequiredReference(player, kTypeName, "player");
}

}  // namespace Halbrook::Flow
