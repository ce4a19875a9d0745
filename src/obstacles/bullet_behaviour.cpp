#include "obstacles/bullet_behaviour.h"

#include "platform/audio/audio.h"
#include "platform/content/component_registry.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "player/hold_up_record.h"
#include "presentation/blast_ring.h"
#include "presentation/hit_jolt.h"

namespace Halbrook {

namespace {

bool ExplodesOn(const GameObject& object) {
    return object.CompareTag("Player") || object.CompareTag("Wall") ||
           object.CompareTag("Obstacle");
}

}  // namespace

void BulletBehaviour::Awake() {
    timer = secondsActive;
    // Sizes the list the explosions fill.
    if (explosionVFX != nullptr) explosionVFX->GetComponentsInChildren(*explosionEffects);
}

void BulletBehaviour::Update() {
    // Zero still counts as alive, and expiry is noticed an update later: with 1 second and steps
    // of 0.25 the bullet moves five times and despawns on the sixth update.
    if (timer >= 0.0f) {
        const float deltaTime = GetTime().deltaTime;
        Transform& transform = GetGameObject().GetTransform();
        transform.SetPosition(transform.Position() + transform.Forward() * speed * deltaTime);
        timer -= deltaTime;
    } else {
        Despawn();
    }
}

void BulletBehaviour::OnTriggerEnter(Collider& other) {
    if (ExplodesOn(other.GetGameObject())) Collide();
}

void BulletBehaviour::VisitFields(FieldVisitor& visitor) {
    visitor.Field("speed", speed, {0, 100});
    visitor.Field("secondsActive", secondsActive, {0.1, 60});
    visitor.Field("explosionRadius", explosionRadius, {0, 20});
    visitor.Field("explosionKnockback", explosionKnockback, {0, 5000});
    visitor.Ref("explosionVFX", explosionVFX);
}

// Placed before it is switched on, so it does not become active where its last flight ended. The
// timer is refilled because that flight has used it up.
void BulletBehaviour::Spawn(Vec3 position, Quat rotation) {
    Transform& transform = GetGameObject().GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    GetGameObject().SetActive(true);
    timer = secondsActive;
}

void BulletBehaviour::Despawn() {
    GetGameObject().SetActive(false);
}

// Checks the whole hierarchy, so a bullet under an inactive parent also counts as free.
bool BulletBehaviour::AvailableToSpawn() const {
    return !GetGameObject().ActiveInHierarchy();
}

void BulletBehaviour::Collide() {
    // A blast without a radius reaches nobody, but the bullet still goes off.
    if (explosionRadius > 0.0f) KnockBackPlayers(GetGameObject().GetTransform().Position());
    Explode();
}

void BulletBehaviour::Explode() {
    GetEngine().Audio().PostEvent(explosionSFX, &GetGameObject());
    // Felt on the screen by a player near enough: the camera shakes and the screen flashes.
    const Vec3 centre = GetGameObject().GetTransform().Position();
    for (Player::Presentation::HitJolt* jolt :
         GetScene().ActiveAndEnabled<Player::Presentation::HitJolt>())
        jolt->FeelBlast(centre, explosionRadius);
    // Its reach is seen on the ground.
    for (Player::Presentation::BlastRing* ring :
         GetScene().ActiveAndEnabled<Player::Presentation::BlastRing>())
        ring->Show(centre, explosionRadius);
    // The effects go out with the bullet; the drawing still shows the bursts they played.
    if (explosionVFX != nullptr) {
        explosionVFX->GetComponentsInChildren(*explosionEffects);
        for (ParticleSystem* effect : *explosionEffects)
            effect->Play();
    }
    Despawn();
}

void BulletBehaviour::KnockBackPlayers(Vec3 center) {
    const float step = GetTime().deltaTime;
    for (Collider* collider : PhysicsWorld::Of(GetScene()).OverlapSphere(center, explosionRadius)) {
        GameObject& object = collider->GetGameObject();
        if (!object.CompareTag("Player")) continue;
        auto* body = object.GetComponent<RigidBody>();
        if (body == nullptr) {
            Log::Error(playerWithoutBodyMessage);
            continue;
        }
        const Vec3 away = object.GetTransform().Position() - center;
        const Vec3 direction = away.Magnitude() < 0.00001f ? Vec3::Zero() : away.Normalized();
        body->AddForce(direction * explosionKnockback * step, ForceMode::VelocityChange);
        if (auto* record = object.GetComponent<Player::HoldUpRecord>())
            record->NoteHoldUp(GetGameObject());
    }
}

namespace {
const ComponentRegistration<BulletBehaviour> registration;
}  // namespace

}  // namespace Halbrook
