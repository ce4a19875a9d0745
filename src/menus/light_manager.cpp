#include "menus/light_manager.h"

#include "platform/prefs/prefs.h"
#include "platform/render/light.h"
#include "platform/runtime/engine.h"
#include "shared/required_reference.h"

using Halbrook::ShadowMode;

void LightManager::Start() {
    // Until the menu has stored a quality, and for any value it would not store, the light
    // casts no shadows: the cheapest look is the safe one on an unknown phone.
    ShadowMode mode = ShadowMode::None;
    switch (GetEngine().Prefs().GetInt(shadowStateKey, 0)) {
        case 1:
            mode = ShadowMode::Hard;
            break;
        case 2:
            mode = ShadowMode::Soft;
            break;
        default:
            break;
    }
    RequiredReference(light, kTypeName, "light").shadows = mode;
}

void LightManager::VisitFields(Halbrook::FieldVisitor& visitor) {
    visitor.Ref("light", light);
}
