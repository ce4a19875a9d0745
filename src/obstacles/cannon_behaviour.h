// A cannon: every secondsBetweenShots (plus the frame that fires) it posts its launch sound and
// fires one of its own bullets from its position along its own +x axis. Its bullets are cloned
// once, when the cannon is created, and reused; every spawn of the piece starts the count
// towards the next shot again from phaseStart, which lets the cannons of one piece fire out of
// step. A glow at the muzzle (chargeGlow, optional) swells over the last chargeTime seconds
// before each shot, so a player sees the shot coming.
//
// Authored on a cannon piece, beside its GridData:
//   - type: CannonBehaviour
//     gridData: .
//     poolSize: 4
//     secondsBetweenShots: 2
//     phaseStart: 1.5
//     bulletTemplate: bullet    # content/templates/bullet.yaml
// bulletModel is the bullet's own template, set before the pools clone the piece; it is never
// a child of the piece, whose every copy would otherwise carry a live bullet along. A piece file
// names it by bulletTemplate, and the piece loader hands it over when the catalogue loads.
#pragma once

#include <memory>
#include <string>

#include "obstacles/obs_behaviour.h"
#include "procgen/elements/i_template_user.h"

namespace Halbrook {

class BulletBehaviour;

namespace ProcGen::Elements {
class BulletPooler;
}

class CannonBehaviour : public ComponentOf<CannonBehaviour, ProcGen::Elements::ObsBehaviour>,
                        public ProcGen::Elements::ITemplateUser {
  public:
    static constexpr const char* kTypeName = "CannonBehaviour";
    inline static const std::string noBulletMessage = "No bullet behaviour script on prefab";

    CannonBehaviour();
    // A copy shares the settings, not the bullets: it makes its own when it is created.
    CannonBehaviour(const CannonBehaviour& other);
    ~CannonBehaviour() override;

    BulletBehaviour* bulletModel = nullptr;
    // The name of the bullet's template file; empty when bulletModel is set otherwise.
    std::string bulletTemplate;
    int poolSize = 4;
    float secondsBetweenShots = 2.0f;
    float phaseStart = 0.0f;
    GameObject* chargeGlow = nullptr;
    float chargeTime = 0.6f;
    inline static const std::string launchBulletSFX = "Play_CanonLaunch";

    // Clones the bullets; without a bullet template the error is logged and the cannon fires
    // nothing.
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    // Its bullets are roots of their own: they go with the cannon.
    void OnDestroy() override;
    void VisitFields(FieldVisitor& visitor) override;
    // bulletModel = the BulletBehaviour on the root of the template bulletTemplate names.
    void ResolveTemplates(const TemplateSource& load) override;
    int PooledCopies() const override { return poolSize; }

  private:
    void Fire();
    void ShowCharge();

    // Seconds counted since the last shot.
    float timer = 0.0f;
    // The glow's authored size, at the moment of the shot.
    Vec3 chargeScale = Vec3::One();
    std::unique_ptr<ProcGen::Elements::BulletPooler> bulletPooler;
};

}  // namespace Halbrook
