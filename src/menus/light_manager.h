// Gives a scene light the stored shadow quality when its scene starts. A quality changed later
// (in the main menu) reaches the light at the next start of its scene.
#pragma once

#include "platform/scene/component.h"

namespace Halbrook {
class Light;
}

class LightManager : public Halbrook::ComponentOf<LightManager> {
  public:
    static constexpr const char* kTypeName = "LightManager";
    static constexpr const char* shadowStateKey = "Shadow_State";

    Halbrook::Light* light = nullptr;

    void Start() override;
    void VisitFields(Halbrook::FieldVisitor& visitor) override;
};
