// A directional scene light shining along its object's forward axis, with the shadow mode the
// display settings choose.
#pragma once

#include <array>

#include "platform/core/color.h"
#include "platform/core/vec3.h"
#include "platform/scene/component.h"

namespace Halbrook {

enum class ShadowMode { None, Hard, Soft };
inline constexpr std::array<const char*, 3> kShadowModeNames = {"None", "Hard", "Soft"};

class Light : public ComponentOf<Light> {
  public:
    static constexpr const char* kTypeName = "Light";

    Color color;
    float intensity = 1.0f;
    ShadowMode shadows = ShadowMode::Hard;
    // Where the light casts no shadows, a soft dark blob on the ground under each shadow
    // caster stands in for its shadow: the blob's colour (its alpha is the darkness right under
    // a caster on the ground; 0 draws none), the ground's height, and the height above the
    // ground at which a caster's blob has faded out.
    Color blobColor{0.0f, 0.0f, 0.0f, 0.0f};
    float blobGroundHeight = 0.0f;
    float blobFadeHeight = 3.0f;

    // The direction the light travels in, in world space.
    Vec3 Direction() const;

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Halbrook
