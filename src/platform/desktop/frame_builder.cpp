#include "platform/desktop/frame_builder.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/blob_shadow_drawing.h"
#include "platform/desktop/primitive_meshes.h"
#include "platform/desktop/shadow_view.h"
#include "platform/desktop/skater_rig.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/spinner.h"
#include "platform/runtime/engine.h"

namespace Halbrook::Desktop {
namespace {

// A low sun leans a blob at most this far (metres per metre of height) from its caster.
constexpr float kMostBlobLean = 1.0f;

// The values index sorted_ and set the order in which the buckets are joined. Both kinds of caster
// end up next to each other, and so do both kinds of visible instance, so changing the order
// breaks those runs.
enum Bucket { kShadowOnly = 0, kVisibleCaster = 1, kVisibleOnly = 2 };

MeshInstance MakeInstance(const PrimitivePart& part) {
    MeshInstance instance;
    const Vec3 s = part.scale;
    // A zero scale would give the lighting a division by zero; a tiny one draws the same.
    auto nonZero = [](float v) { return std::fabs(v) < 1e-6f ? 1e-6f : v; };
    const float position[3] = {part.position.x, part.position.y, part.position.z};
    const float scale[3] = {nonZero(s.x), nonZero(s.y), nonZero(s.z)};
    // Rotations arrive as products of several quaternions, so the length is restored before they
    // are stored.
    const Quat q = part.rotation.Normalized();
    const float rotation[4] = {q.x, q.y, q.z, q.w};
    const float color[4] = {part.color.r, part.color.g, part.color.b, part.color.a};
    std::copy(position, position + 3, instance.position);
    std::copy(scale, scale + 3, instance.scale);
    std::copy(rotation, rotation + 4, instance.rotation);
    std::copy(color, color + 4, instance.color);
    return instance;
}

// The animator is written even when the answer is false, and is null when the object has none.
bool IsSkater(const GameObject& object, const Animator*& animator) {
    animator = object.GetComponent<Animator>();
    return animator != nullptr && animator->controller == SkaterAnimator::kController;
}

void PushVertex(std::vector<OverlayVertex>& out, Vec3 p, const Color& c, float alpha) {
    out.push_back({{p.x, p.y, p.z}, {c.r, c.g, c.b, alpha}});
}

void PushQuad(std::vector<OverlayVertex>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Color& color,
              float alpha) {
    // Two triangles, a b c and a c d, share the diagonal from a to c, so the corners must be given
    // in order around the quad.
    for (const Vec3& p : {a, b, c, a, c, d})
        PushVertex(out, p, color, alpha);
}

// Where the ground ahead meets the sky on the screen: the vanishing point of the camera's
// forward direction laid flat, or nearer, where the haze has swallowed the ground. An
// orthographic view, or one looking straight down or up, has none.
float HorizonY(const Camera& camera, const Matrix4& viewProjection) {
    if (camera.orthographic) return SkyData{}.horizonY;
    const Transform& transform = camera.GetGameObject().GetTransform();
    const Vec3 forward = transform.Forward();
    const Vec3 level = Vec3{forward.x, 0.0f, forward.z};
    // Looking within about 1e-4 of vertical leaves no usable level direction to normalize.
    if (level.SqrMagnitude() < 1e-8f) return SkyData{}.horizonY;
    const Vec3 ahead = level.Normalized();
    // A point has w = 1, a direction (the vanishing point) w = 0.
    auto clip = [&](Vec3 v, float w, int row) {
        // The matrix is stored by columns, so one row's entries are four apart. Row 1 gives the
        // clip y and row 3 the w it is divided by.
        return viewProjection[row] * v.x + viewProjection[4 + row] * v.y +
               viewProjection[8 + row] * v.z + viewProjection[12 + row] * w;
    };
    const float vanishingW = clip(ahead, 0.0f, 3);
    // Without a positive w the vanishing point is not in front of the camera, and the division
    // would give a meaningless height.
    if (vanishingW <= 1e-6f) return SkyData{}.horizonY;
    float horizon = clip(ahead, 0.0f, 1) / vanishingW;
    const Vec3 eye = transform.Position();
    const float height = std::fabs(eye.y);
    if (camera.fogEnd > camera.fogStart && camera.fogEnd > height) {
        // fogEnd is measured from the eye along the slope, so the distance over the ground is the
        // other leg of a right triangle: fogEnd 50 at height 30 reaches 40.
        const float reach = std::sqrt(camera.fogEnd * camera.fogEnd - height * height);
        const Vec3 lost{eye.x + ahead.x * reach, 0.0f, eye.z + ahead.z * reach};
        const float lostW = clip(lost, 1.0f, 3);
        // The lower of the two heights wins, so the haze can bring the horizon down but never
        // raise it.
        if (lostW > 1e-6f) horizon = std::min(horizon, clip(lost, 1.0f, 1) / lostW);
    }
    return horizon;
}

SkyData SkyOf(const Camera& camera, const Matrix4& viewProjection) {
    SkyData sky;
    sky.horizonY = HorizonY(camera, viewProjection);
    sky.cameraPosition = camera.GetGameObject().GetTransform().Position() + camera.viewOffset;
    sky.fogStart = camera.fogStart;
    sky.fogEnd = camera.fogEnd;
    sky.horizonColor = camera.skyHorizonColor;
    sky.zenithColor = camera.skyZenithColor;
    return sky;
}

}  // namespace

// Which of the camera's view and the shadow map's box a primitive's bounding sphere touches.
struct FrameBuilder::Culling {
    Matrix4 cameraView;
    // Orthographic: the view's half extent in metres; perspective: at one metre's depth.
    float halfWidth;
    float halfHeight;
    bool orthographic;
    float nearClip;
    float farClip;
    bool shadows;
    // Filled in only when shadows is true, so InShadowBox must not be asked otherwise.
    ShadowView shadow;

    bool InView(Vec3 centre, float radius) const {
        const Vec3 p = TransformPoint(cameraView, centre);
        // The camera looks along -z in its own space, so the sign is turned to make depth positive
        // ahead.
        const float depth = -p.z;
        if (depth < nearClip - radius || depth > farClip + radius) return false;
        // A perspective view widens with depth; the sphere's radius counts at its far side,
        // which is generous by a little rather than cutting off an edge.
        const float scale = orthographic ? 1.0f : depth + radius;
        // With a perspective halfWidth of 1, a sphere of radius 1 at depth 10 has scale 11 and
        // stays in view up to 12 metres to the side.
        return std::fabs(p.x) <= halfWidth * scale + radius &&
               std::fabs(p.y) <= halfHeight * scale + radius;
    }
    bool InShadowBox(Vec3 centre, float radius) const {
        const Vec3 p = TransformPoint(shadow.view, centre);
        return p.x >= shadow.min.x - radius && p.x <= shadow.max.x + radius &&
               p.y >= shadow.min.y - radius && p.y <= shadow.max.y + radius &&
               p.z >= shadow.min.z - radius && p.z <= shadow.max.z + radius;
    }
};

void FrameBuilder::Reset() {
    particles_.Clear();
    skaters_.clear();
    nextSkaters_.clear();
}

void FrameBuilder::Build(Scene& scene, FrameData& frame) {
    const float seconds = scene.GetEngine().GetTime().deltaTime;
    particleSystems_.clear();
    for (ParticleSystem* system : scene.LiveComponents<ParticleSystem>())
        particleSystems_.push_back(system);
    particles_.Advance(particleSystems_, seconds);
    AdvanceSkaters(scene, seconds);

    for (PrimitiveBatch& batch : frame.batches) {
        batch.instances.clear();
        batch.shadowOnly = batch.visibleCasters = 0;
    }
    frame.overlay.clear();
    const Camera* camera = Camera::Drawn(scene);
    frame.hasCamera = camera != nullptr;
    if (camera == nullptr) return;

    frame.viewProjection = Multiply(camera->ProjectionMatrix(), camera->ViewMatrix());
    frame.sky = SkyOf(*camera, frame.viewProjection);
    frame.light = LightData{};
    BlobStyle blobs;
    if (const Light* light = scene.ActiveAndEnabled<Light>().First()) {
        frame.light.direction = light->Direction();
        frame.light.color = light->color;
        frame.light.intensity = light->intensity;
        frame.light.shadows = light->shadows;
        blobs = {light->blobColor, light->blobGroundHeight, light->blobFadeHeight,
                 BlobLean(light->Direction(), kMostBlobLean)};
    }

    const InputState& input = scene.GetEngine().GetInput();
    const float aspect = static_cast<float>(std::max(input.screenWidth, 1)) /
                         static_cast<float>(std::max(input.screenHeight, 1));
    const float halfHeight = camera->orthographic ? camera->OrthographicHalfHeight()
                                                  : camera->TanHalfVerticalFieldOfView();
    Culling culling{camera->ViewMatrix(),
                    halfHeight * aspect,
                    halfHeight,
                    camera->orthographic,
                    camera->nearClip,
                    camera->farClip,
                    frame.light.shadows != ShadowMode::None,
                    {}};
    if (culling.shadows) {
        culling.shadow = ShadowFit::Fit(*camera, frame.light.direction, kShadowMapSize);
        frame.light.viewProjection = culling.shadow.viewProjection;
        frame.light.shadowTexel = culling.shadow.texel;
        frame.light.shadowExtent = {culling.shadow.max.x - culling.shadow.min.x,
                                    culling.shadow.max.y - culling.shadow.min.y};
    }

    for (auto& buckets : sorted_) {
        for (auto& bucket : buckets)
            bucket.clear();
    }
    // Blobs stand in for the shadows where the light casts none; they go first in the
    // overlay, so lines on the ground draw over them. The skater has a blob of its own.
    const bool drawBlobs = !culling.shadows && blobs.color.a > 0.0f;
    auto place = [&](const PrimitivePart& part, bool withBlob) {
        const float radius = PrimitiveBoundingRadius(part.primitive, part.scale);
        const bool inView = culling.InView(part.position, radius);
        const bool casts = culling.shadows && part.castShadows;
        if (drawBlobs && withBlob && part.castShadows && inView)
            AppendBlobShadow(part, blobs, frame.overlay);
        Bucket bucket;
        if (inView) {
            bucket = casts ? kVisibleCaster : kVisibleOnly;
        } else if (casts && culling.InShadowBox(part.position, radius)) {
            bucket = kShadowOnly;
        } else {
            return;
        }
        sorted_[static_cast<int>(part.primitive)][bucket].push_back(MakeInstance(part));
    };

    CollectSpins(scene);
    for (const MeshRenderer* renderer : scene.ActiveAndEnabled<MeshRenderer>()) {
        const GameObject& object = renderer->GetGameObject();
        const Transform& transform = object.GetTransform();
        const Animator* animator = nullptr;
        if (IsSkater(object, animator) && animator->IsActiveAndEnabled()) {
            SkaterRig::Build(SkaterOf(animator).Pose(), renderer->color, rig_);
            const Quat rotation = transform.Rotation();
            const Vec3 scale = transform.LossyScale();
            for (PrimitivePart part : rig_) {
                part.position = transform.TransformPoint(part.position);
                part.rotation = rotation * part.rotation;
                part.scale = Vec3::Scale(scale, part.scale);
                part.castShadows = renderer->castShadows;
                place(part, false);
            }
            continue;
        }
        Vec3 position = transform.Position();
        Quat rotation = transform.Rotation();
        if (const DrawnSpin* spin = SpinOf(object)) {
            position = spin->pivot + spin->turn * (position - spin->pivot);
            rotation = spin->turn * rotation;
        }
        place({renderer->primitive, position, rotation, transform.LossyScale(), renderer->color,
               renderer->castShadows},
              true);
    }

    for (std::size_t p = 0; p < sorted_.size(); ++p) {
        PrimitiveBatch& batch = frame.batches[p];
        for (const auto& bucket : sorted_[p])
            batch.instances.insert(batch.instances.end(), bucket.begin(), bucket.end());
        batch.shadowOnly = sorted_[p][kShadowOnly].size();
        batch.visibleCasters = sorted_[p][kVisibleCaster].size();
    }

    AddLines(scene, *camera, frame);
    AddParticles(*camera, frame);
}

void FrameBuilder::AdvanceSkaters(Scene& scene, float seconds) {
    nextSkaters_.clear();
    for (Animator* animator : scene.ActiveAndEnabled<Animator>()) {
        if (animator->controller != SkaterAnimator::kController) continue;
        SkaterAnimator skater = SkaterOf(animator);
        skater.Advance(*animator, seconds);
        nextSkaters_.emplace_back(animator, skater);
    }
    skaters_.swap(nextSkaters_);
}

const SkaterAnimator& FrameBuilder::SkaterOf(const Animator* animator) const {
    static const SkaterAnimator kStanding{};
    for (const Skater& skater : skaters_) {
        if (skater.first == animator) return skater.second;
    }
    return kStanding;
}

void FrameBuilder::CollectSpins(Scene& scene) {
    spins_.clear();
    for (const Spinner* spinner : scene.ActiveAndEnabled<Spinner>()) {
        const Transform& transform = spinner->GetGameObject().GetTransform();
        const Quat rotation = transform.Rotation();
        // The object's own turn, seen from the world: rotation * turn * rotation^-1.
        spins_.push_back({&spinner->GetGameObject(), transform.Position(),
                          (rotation * spinner->DrawnTurn() * rotation.Inverse()).Normalized()});
    }
    // SpinOf's binary search needs this order. std::less orders pointers to unrelated objects
    // consistently, which the plain < operator does not promise, and both places must use the same
    // comparison.
    std::sort(spins_.begin(), spins_.end(), [](const DrawnSpin& a, const DrawnSpin& b) {
        return std::less<const GameObject*>()(a.object, b.object);
    });
}

const FrameBuilder::DrawnSpin* FrameBuilder::SpinOf(const GameObject& object) const {
    if (spins_.empty()) return nullptr;
    // Climbs from the object to its root and stops at the first one with a spin, so children turn
    // along with a spinning parent and the nearest spinner wins.
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        const auto found = std::lower_bound(
            spins_.begin(), spins_.end(), at, [](const DrawnSpin& spin, const GameObject* key) {
                return std::less<const GameObject*>()(spin.object, key);
            });
        // lower_bound returns the first entry not before the key, which may be a different object,
        // so the match has to be checked.
        if (found != spins_.end() && found->object == at) return &*found;
    }
    return nullptr;
}

void FrameBuilder::AddLines(Scene& scene, const Camera& camera, FrameData& frame) const {
    const Vec3 forward = camera.GetGameObject().GetTransform().Forward();
    for (const LineRenderer* line : scene.ActiveAndEnabled<LineRenderer>()) {
        // Written as i + 1 < size because size - 1 would wrap around for a line with no points. A
        // single point draws nothing.
        for (std::size_t i = 0; i + 1 < line->points.size(); ++i) {
            const Vec3 a = line->points[i];
            const Vec3 b = line->points[i + 1];
            // Broad side to the camera: across the segment and across the view.
            const Vec3 side = Vec3::Cross(b - a, forward).Normalized() * (line->width * 0.5f);
            // Normalized returns zero for a segment with no length or one pointing straight along
            // the view, which has no broad side to show.
            if (side.SqrMagnitude() == 0.0f) continue;
            PushQuad(frame.overlay, a - side, b - side, b + side, a + side, line->color,
                     line->color.a);
        }
    }
}

void FrameBuilder::AddParticles(const Camera& camera, FrameData& frame) const {
    const Transform& view = camera.GetGameObject().GetTransform();
    // The camera's own axes are read once and shared, so each particle's square lies parallel to
    // the picture plane.
    const Vec3 right = view.Right();
    const Vec3 up = view.Up();
    for (const Particle& particle : particles_.Particles()) {
        const float half = particle.Size() * 0.5f;
        const Vec3 r = right * half;
        const Vec3 u = up * half;
        const Vec3 p = particle.position;
        PushQuad(frame.overlay, p - r - u, p + r - u, p + r + u, p - r + u, particle.color,
                 particle.Alpha());
    }
}

}  // namespace Halbrook::Desktop
