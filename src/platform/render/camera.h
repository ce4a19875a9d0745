// A camera looking along its object's forward axis (+z of its rotation, up = its up axis):
// orthographic or perspective. It converts between screen pixels and world points with the
// screen size of this frame's input, and gives the renderer its view and projection matrices.
#pragma once

#include <array>

#include "platform/core/color.h"
#include "platform/core/vec2.h"
#include "platform/core/vec3.h"
#include "platform/scene/component.h"

namespace Halbrook {

class Camera : public ComponentOf<Camera> {
  public:
    static constexpr const char* kTypeName = "Camera";
    // Column-major 4x4, as OpenGL takes it.
    using Matrix4 = std::array<float, 16>;

    bool orthographic = true;
    float orthographicSize = 5.0f;  // half the view height in metres
    // Orthographic: metres the view keeps either side of its centre however narrow the screen
    // (the height grows instead); 0 for none.
    float minimumHalfWidth = 0.0f;
    float fieldOfView = 60.0f;  // vertical, degrees
    // Perspective: degrees the view keeps across however narrow the screen (the vertical field
    // of view grows instead); 0 for none.
    float minimumHorizontalFieldOfView = 0.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    // Metres from the camera where what is drawn starts to fade into the sky's haze, and where
    // it has gone into it; no haze while fogEnd is not beyond fogStart.
    float fogStart = 0.0f;
    float fogEnd = 0.0f;
    // The sky behind the world: the haze at the horizon, which the far world fades into, and
    // the blue overhead.
    Color skyHorizonColor{0.87f, 0.93f, 0.96f, 1.0f};
    Color skyZenithColor{0.42f, 0.66f, 0.90f, 1.0f};
    // World metres the drawn view stands off the camera's place (a shake). Only what is drawn
    // moves: screen points still map through the camera's own place, so a shake never bends
    // a touch.
    Vec3 viewOffset;

    // A screen point (pixels, bottom-left origin; z = depth in metres from the camera) in the
    // world. Orthographic: different points at depth 0 differ in the camera's right and up axes.
    // Perspective: every point at depth 0 is the camera's own position.
    Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
    // A world point on the screen (pixels; z = depth in front of the camera, negative behind
    // it). Under perspective a point at depth 0 has no screen position: it reads as the centre.
    Vec3 WorldToScreenPoint(Vec3 worldPoint) const;

    // Orthographic: half the view's height in metres on this frame's screen, orthographicSize
    // or more on a screen too narrow for minimumHalfWidth.
    float OrthographicHalfHeight() const;
    // Perspective: the tangent of half the vertical field of view on this frame's screen, wider
    // than fieldOfView on a screen too narrow for minimumHorizontalFieldOfView.
    float TanHalfVerticalFieldOfView() const;

    // World to view space as drawn (viewOffset included): x right, y up, looking down -z (the view
    // is mirrored in z, so the renderer must flip its front-face winding).
    Matrix4 ViewMatrix() const;
    // View space to clip space, OpenGL's depth range -1..1, for this frame's screen aspect.
    Matrix4 ProjectionMatrix() const;

    // The first enabled Camera (in creation order of the cameras) on an active live object
    // tagged "MainCamera", or nullptr.
    static Camera* Main(const Scene& scene);
    // The camera the picture is drawn through: the first enabled Camera on an active live object
    // tagged "ViewCamera", else the main camera. The game maps touches through the main camera;
    // a view camera (a perspective that shows the horizon, say) changes only what is drawn.
    static Camera* Drawn(const Scene& scene);

    // A projection that cannot map anything is named in the error log.
    void Awake() override;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Halbrook
