#include "obstacles/cannon_behaviour.h"

#include <algorithm>
#include <stdexcept>

#include "obstacles/bullet_behaviour.h"
#include "obstacles/bullet_pooler.h"
#include "platform/audio/audio.h"
#include "platform/content/component_registry.h"
#include "platform/core/log.h"
#include "platform/core/quat.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "procgen/elements/pool_size.h"

namespace Halbrook {

CannonBehaviour::CannonBehaviour() = default;

CannonBehaviour::CannonBehaviour(const CannonBehaviour& other)
    : ComponentOf(other),
      bulletModel(other.bulletModel),
      bulletTemplate(other.bulletTemplate),
      poolSize(other.poolSize),
      secondsBetweenShots(other.secondsBetweenShots),
      phaseStart(other.phaseStart),
      chargeGlow(other.chargeGlow),
      chargeTime(other.chargeTime) {}

CannonBehaviour::~CannonBehaviour() = default;

void CannonBehaviour::Awake() {
    bulletPooler = std::make_unique<ProcGen::Elements::BulletPooler>(bulletModel, poolSize);
}

void CannonBehaviour::OnDestroy() {
    if (bulletPooler) bulletPooler->DestroyAll();
}

void CannonBehaviour::OnEnable() {
    timer = phaseStart;
}

void CannonBehaviour::Start() {
    timer = phaseStart;
    if (chargeGlow != nullptr) chargeScale = chargeGlow->GetTransform().LocalScale();
}

void CannonBehaviour::Update() {
    Fire();
    ShowCharge();
}

void CannonBehaviour::ShowCharge() {
    if (chargeGlow == nullptr) return;
    const float left = secondsBetweenShots - timer;
    const float share = chargeTime > 0.0f ? std::clamp(1.0f - left / chargeTime, 0.0f, 1.0f) : 0.0f;
    chargeGlow->SetActive(share > 0.0f);
    chargeGlow->GetTransform().SetLocalScale(chargeScale * share);
}

void CannonBehaviour::VisitFields(FieldVisitor& visitor) {
    ObsBehaviour::VisitFields(visitor);
    visitor.Ref("bulletModel", bulletModel);
    visitor.Field("poolSize", poolSize, {0, 1000});
    visitor.Field("secondsBetweenShots", secondsBetweenShots, {0.1, 60});
    visitor.Field("phaseStart", phaseStart, {-60, 60});
    visitor.Field("bulletTemplate", bulletTemplate);
    visitor.Ref("chargeGlow", chargeGlow);
    visitor.Field("chargeTime", chargeTime, {0, 60});
}

void CannonBehaviour::ResolveTemplates(const TemplateSource& load) {
    ProcGen::Elements::CheckPoolSize("poolSize", poolSize);
    // Without a name bulletModel stays as it was set; the pool size has been checked by then in
    // either case.
    if (bulletTemplate.empty()) return;
    bulletModel = load("bulletTemplate", bulletTemplate).GetComponent<BulletBehaviour>();
    if (bulletModel == nullptr) {
        throw std::invalid_argument("field 'bulletTemplate' names '" + bulletTemplate +
                                    "', whose root carries no BulletBehaviour");
    }
}

void CannonBehaviour::Fire() {
    // The frame that passes the interval only adds its time, and the shot follows in the next one.
    // With phaseStart 1.5, an interval of 2 and frames of 0.25 s the timer goes 1.75, 2.0, 2.25,
    // and the fourth Update fires.
    if (timer <= secondsBetweenShots) {
        timer += GetTime().deltaTime;
        return;
    }
    GetEngine().Audio().PostEvent(launchBulletSFX, &GetGameObject());
    const Transform& transform = GetGameObject().GetTransform();
    const Quat rotation = Quat::LookRotation(transform.Right(), Vec3::Up());
    // A pool that could not be built has no bullets to give.
    BulletBehaviour* bullet = bulletPooler ? bulletPooler->GetBullet() : nullptr;
    if (bullet == nullptr) {
        Log::Error(noBulletMessage);
    } else {
        bullet->Spawn(transform.Position(), rotation);
    }
    // Reset even when no bullet was free, so a missed shot waits a full interval instead of being
    // retried every frame.
    timer = 0.0f;
}

namespace {
const ComponentRegistration<CannonBehaviour> registration;
}  // namespace

}  // namespace Halbrook
