#include "flow/crusher_machinery.h"

#include "flow/crusher.h"
#include "platform/render/particle_system.h"
#include "platform/render/spinner.h"
#include "platform/scene/field_visitor.h"
#include "shared/required_reference.h"

namespace Halbrook::Flow {

void CrusherMachinery::Update() {
    const float speed = RequiredReference(crusher, kTypeName, "crusher").Speed();
    for (Spinner* part : turningParts)
        RequiredReference(part, kTypeName, "turningParts").SetRateMultiplier(speed);
    for (ParticleSystem* emitter : emitters)
        RequiredReference(emitter, kTypeName, "emitters").rateMultiplier = speed;
}

void CrusherMachinery::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("crusher", crusher);
    visitor.RefList("turningParts", turningParts);
    visitor.RefList("emitters", emitters);
}

}  // namespace Halbrook::Flow
