#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/input/input_state.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace Halbrook {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;

// Where the camera stands and how big the screen is, read once per conversion.
struct ViewFrame {
    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    float width;
    float height;
    float Aspect() const { return width / height; }
};

ViewFrame FrameOf(const Camera& camera) {
    const Transform& transform = camera.GetGameObject().GetTransform();
    const Quat rotation = transform.Rotation();
    const InputState& input = camera.GetInput();
    // A zero-sized screen (a minimised window) must not divide by zero.
    return {transform.Position(),
            rotation.Right(),
            rotation.Up(),
            rotation.Forward(),
            static_cast<float>(std::max(input.screenWidth, 1)),
            static_cast<float>(std::max(input.screenHeight, 1))};
}

// Half the view's height in metres at `depth`.
float HalfHeightAt(const Camera& camera, float depth) {
    if (camera.orthographic) return camera.OrthographicHalfHeight();
    // With a 90 degree field the tangent is 1, so at depth 10 the half height is 10. A point
    // behind the camera gives a negative result.
    return depth * camera.TanHalfVerticalFieldOfView();
}

}  // namespace

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const {
    const ViewFrame frame = FrameOf(*this);
    const float halfHeight = HalfHeightAt(*this, screenPoint.z);
    const float halfWidth = halfHeight * frame.Aspect();
    // Maps 0..width to -1..1: on a screen 1920 wide, x = 480 gives -0.5, halfway from the centre
    // to the left edge.
    const float nx = screenPoint.x / frame.width * 2.0f - 1.0f;
    const float ny = screenPoint.y / frame.height * 2.0f - 1.0f;
    return frame.position + frame.right * (nx * halfWidth) + frame.up * (ny * halfHeight) +
           frame.forward * screenPoint.z;
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
    const ViewFrame frame = FrameOf(*this);
    const Vec3 offset = worldPoint - frame.position;
    const float depth = Vec3::Dot(offset, frame.forward);
    const float halfHeight = HalfHeightAt(*this, depth);
    // Keeps the divisions below from dividing by zero. The test uses the magnitude because points
    // behind a perspective camera have a negative half height and are still converted.
    if (std::fabs(halfHeight) < 1e-12f) return {frame.width * 0.5f, frame.height * 0.5f, depth};
    const float halfWidth = halfHeight * frame.Aspect();
    // Behind a perspective camera halfWidth is negative, so the point comes out mirrored about the
    // centre; the negative z tells the caller.
    const float nx = Vec3::Dot(offset, frame.right) / halfWidth;
    const float ny = Vec3::Dot(offset, frame.up) / halfHeight;
    return {(nx + 1.0f) * 0.5f * frame.width, (ny + 1.0f) * 0.5f * frame.height, depth};
}

float Camera::OrthographicHalfHeight() const {
    // With size 5, a minimum of 4 and aspect 0.5, the width needs 4 / 0.5 = 8, so 8 wins; at
    // aspect 2 it needs only 2 and 5 stays.
    return std::max(orthographicSize, minimumHalfWidth / FrameOf(*this).Aspect());
}

float Camera::TanHalfVerticalFieldOfView() const {
    const float vertical = std::tan(fieldOfView * 0.5f * kDegToRad);
    // Written as a negated comparison so that NaN also counts as no minimum.
    if (!(minimumHorizontalFieldOfView > 0.0f)) return vertical;
    const float horizontal = std::tan(minimumHorizontalFieldOfView * 0.5f * kDegToRad);
    // The horizontal tangent is the vertical one times the aspect, hence the division. A 90 degree
    // minimum at aspect 0.5 needs 1 / 0.5 = 2, more than the 0.577 of a 60 degree field.
    return std::max(vertical, horizontal / FrameOf(*this).Aspect());
}

Camera::Matrix4 Camera::ViewMatrix() const {
    ViewFrame f = FrameOf(*this);
    f.position = f.position + viewOffset;
    const Vec3 back = -f.forward;
    // This is the inverse of the camera's pose: the axes lie in the rows, and the last column
    // moves the camera to the origin. It holds only while the axes are perpendicular and of unit
    // length.
    return {f.right.x,
            f.up.x,
            back.x,
            0.0f,
            f.right.y,
            f.up.y,
            back.y,
            0.0f,
            f.right.z,
            f.up.z,
            back.z,
            0.0f,
            -Vec3::Dot(f.right, f.position),
            -Vec3::Dot(f.up, f.position),
            -Vec3::Dot(back, f.position),
            1.0f};
}

Camera::Matrix4 Camera::ProjectionMatrix() const {
    const float aspect = FrameOf(*this).Aspect();
    // Both branches divide by this, so the clip planes must differ.
    const float depthRange = farClip - nearClip;
    Matrix4 m{};
    if (orthographic) {
        const float halfHeight = OrthographicHalfHeight();
        m[0] = 1.0f / (halfHeight * aspect);
        m[5] = 1.0f / halfHeight;
        // Together with m[14] this takes z = -nearClip to -1 and z = -farClip to 1.
        m[10] = -2.0f / depthRange;
        m[14] = -(farClip + nearClip) / depthRange;
        m[15] = 1.0f;
    } else {
        const float tanHalf = TanHalfVerticalFieldOfView();
        m[0] = 1.0f / (tanHalf * aspect);
        m[5] = 1.0f / tanHalf;
        m[10] = -(farClip + nearClip) / depthRange;
        // Makes clip w the depth in front of the camera, so the later division by w shrinks
        // distant things. With planes 1 and 3, z = -3 gives 6 - 3 = 3 over w = 3, which is 1.
        m[11] = -1.0f;
        m[14] = -2.0f * farClip * nearClip / depthRange;
    }
    return m;
}

namespace {

// Stops at the first match, so among cameras sharing a tag the scene's order decides.
Camera* FirstTagged(const Scene& scene, const char* tag) {
    for (Camera* camera : scene.ActiveAndEnabled<Camera>()) {
        const GameObject& object = camera->GetGameObject();
        if (object.ActiveInHierarchy() && object.CompareTag(tag)) return camera;
    }
    return nullptr;
}

}  // namespace

Camera* Camera::Main(const Scene& scene) {
    return FirstTagged(scene, "MainCamera");
}

Camera* Camera::Drawn(const Scene& scene) {
    Camera* view = FirstTagged(scene, "ViewCamera");
    return view != nullptr ? view : Main(scene);
}

void Camera::Awake() {
    const std::string where = "Camera on '" + GetGameObject().Name() + "': ";
    // The valid range is tested and then negated, here and below, so that NaN is reported too.
    if (orthographic && !(orthographicSize > 0.0f)) {
        Log::Error(where + "orthographicSize must be above 0, is " +
                   std::to_string(orthographicSize));
    }
    if (!orthographic && !(fieldOfView > 0.0f && fieldOfView < 180.0f)) {
        Log::Error(where + "fieldOfView must be between 0 and 180 degrees, is " +
                   std::to_string(fieldOfView));
    }
    if (!orthographic &&
        !(minimumHorizontalFieldOfView >= 0.0f && minimumHorizontalFieldOfView < 180.0f)) {
        Log::Error(where + "minimumHorizontalFieldOfView must be from 0 to below 180 degrees, is " +
                   std::to_string(minimumHorizontalFieldOfView));
    }
    if (fogEnd > fogStart && fogStart < 0.0f) {
        Log::Error(where + "fogStart must not be below 0, is " + std::to_string(fogStart));
    }
    // An orthographic camera may have its near plane at or behind itself, since its projection
    // never divides by depth.
    if (!(nearClip < farClip) || (!orthographic && !(nearClip > 0.0f))) {
        Log::Error(where + "clip planes must satisfy 0 < nearClip < farClip, are " +
                   std::to_string(nearClip) + " and " + std::to_string(farClip));
    }
}

void Camera::VisitFields(FieldVisitor& visitor) {
    visitor.Field("orthographic", orthographic);
    visitor.Field("orthographicSize", orthographicSize, {0.1, 1000});
    visitor.Field("minimumHalfWidth", minimumHalfWidth, {0, 1000});
    visitor.Field("fieldOfView", fieldOfView, {1, 179});
    visitor.Field("minimumHorizontalFieldOfView", minimumHorizontalFieldOfView, {0, 179});
    visitor.Field("nearClip", nearClip, {0.001, 1000});
    visitor.Field("farClip", farClip, {0.01, 100000});
    visitor.Field("fogStart", fogStart, {0, 100000});
    visitor.Field("fogEnd", fogEnd, {0, 100000});
    visitor.Field("skyHorizonColor", skyHorizonColor);
    visitor.Field("skyZenithColor", skyZenithColor);
}

}  // namespace Halbrook
