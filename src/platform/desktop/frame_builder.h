// Builds a frame's draw data from the scene after its updates: every visible MeshRenderer as
// an instance of its primitive (a skater's renderer as the posed skater), culled to what the
// camera and the shadow map see; line renderers and particles as camera-facing triangles. It
// moves the particles and the skaters' animations on by the frame's game time, so it runs
// once per drawn frame. Its lists keep their room from frame to frame, so a steady frame
// allocates nothing.
#pragma once

#include <utility>
#include <vector>

#include "platform/desktop/frame_data.h"
#include "platform/desktop/particle_simulator.h"
#include "platform/desktop/primitive_part.h"
#include "platform/desktop/skater_animator.h"

namespace Halbrook {
class Animator;
class Camera;
class ParticleSystem;
class Scene;
}  // namespace Halbrook

namespace Halbrook::Desktop {

class FrameBuilder {
  public:
    static constexpr int kShadowMapSize = 2048;

    void Build(Scene& scene, FrameData& frame);
    // A new scene: particles and animations of the old one are dropped.
    void Reset();

    const ParticleSimulator& Particles() const { return particles_; }

  private:
    struct Culling;
    struct DrawnSpin {
        const GameObject* object;
        Vec3 pivot;
        Quat turn;
    };

    using Skater = std::pair<const Animator*, SkaterAnimator>;

    void AdvanceSkaters(Scene& scene, float seconds);
    // The animation of a skater advanced this frame (a default one for a new skater).
    const SkaterAnimator& SkaterOf(const Animator* animator) const;
    void AddLines(Scene& scene, const Camera& camera, FrameData& frame) const;
    void AddParticles(const Camera& camera, FrameData& frame) const;
    void CollectSpins(Scene& scene);
    // The drawn turn of the nearest spinning object at or above `object`; nullptr for none.
    const DrawnSpin* SpinOf(const GameObject& object) const;

    ParticleSimulator particles_;
    // This frame's live particle systems, active or not.
    std::vector<ParticleSystem*> particleSystems_;
    // The skaters drawn this frame with their animations (a scene has one or two); the next
    // frame's are gathered beside them and swapped in, so a skater gone is forgotten.
    std::vector<Skater> skaters_;
    std::vector<Skater> nextSkaters_;
    std::vector<PrimitivePart> rig_;
    // This frame's spinning objects, each with its drawn turn as a rotation in the world about
    // the object's position; sorted by object.
    std::vector<DrawnSpin> spins_;
    // Per primitive: instances seen only by the shadow map, casters in view, others in view.
    std::array<std::array<std::vector<MeshInstance>, 3>, kPrimitiveNames.size()> sorted_;
};

}  // namespace Halbrook::Desktop
