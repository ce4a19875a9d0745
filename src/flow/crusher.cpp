#include "flow/crusher.h"

#include "flow/game_manager.h"
#include "platform/physics/collider.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "player/required_reference.h"
#include "score/score_calculator.h"

namespace Halbrook::Flow {

void Crusher::Bind(GameManager& gameManager, GameObject& player,
                   Score::ScoreCalculator& scoreCalculator) {
    this->gameManager = &gameManager;
    this->player = &player;
    this->scoreCalculator = &scoreCalculator;
    playerTag = player.Tag();
}

void Crusher::ResetPosition() {
    GetGameObject().GetTransform().SetPosition(startingPosition);
}

void Crusher::ResetPositionForRevive() {
    Transform& transform = GetGameObject().GetTransform();
    const Vec3 playerPosition = PlayerObject().GetTransform().Position();
    transform.SetPosition(
        {playerPosition.x, transform.Position().y, playerPosition.z - reviveDistanceOffset});
}

void Crusher::SetShouldMove(bool shouldMove) {
    this->shouldMove = shouldMove;
}

float Crusher::DistanceToPlayer() const {
    return PlayerObject().GetTransform().Position().z - GetGameObject().GetTransform().Position().z;
}

void Crusher::Start() {
    speedController.CheckForRemoteUpdates(GetEngine().RemoteSettings());
}

void Crusher::Update() {
    currentSpeed = 0.0f;
    if (shouldMove) Move();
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
    visitor.Field("reviveDistanceOffset", reviveDistanceOffset);
    visitor.Field("startingPosition", startingPosition);
    visitor.Ref("player", player);
}

void Crusher::Move() {
    currentSpeed = ShouldCatchUp() ? catchUpSpeed : GetSpeed();
    Transform& transform = GetGameObject().GetTransform();
    transform.SetPosition(transform.Position() + direction * currentSpeed * GetTime().deltaTime);
}

float Crusher::GetSpeed() const {
    const Score::ScoreCalculator& score =
        RequiredReference(scoreCalculator, kTypeName, "scoreCalculator");
    return speedController.GetValue(static_cast<float>(score.GetScore()));
}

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
