// A camera looking along its object's forward axis: orthographic or perspective.
#pragma once

#include "platform/core/vec2.h"
#include "platform/core/vec3.h"
#include "platform/scene/component.h"

namespace Halbrook {

class Camera : public ComponentOf<Camera> {
  public:
    static constexpr const char* kTypeName = "Camera";

    bool orthographic = true;
    float orthographicSize = 5.0f;  // half the view height in metres
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;

    // A screen point (pixels, bottom-left origin; z = depth in metres from the camera) in the
    // world. Orthographic: different points at depth 0 differ in the camera's right and up axes.
    Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
    // A world point on the screen (pixels; z = depth in front of the camera).
    Vec3 WorldToScreenPoint(Vec3 worldPoint) const;

    // The camera of the active scene's object tagged "MainCamera", or nullptr.
    static Camera* Main(const Scene& scene);

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Halbrook
