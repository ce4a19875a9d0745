#include "platform/content/platform_components.h"

#include "platform/content/component_registry.h"
#include "platform/physics/collider.h"
#include "platform/physics/layer_collisions.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/spinner.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Halbrook {

void RegisterPlatformComponents(ComponentRegistry& registry) {
    registry.Register<RigidBody>();
    registry.Register<BoxCollider>();
    registry.Register<SphereCollider>();
    registry.Register<CapsuleCollider>();
    registry.Register<LayerCollisions>();
    registry.Register<Camera>();
    registry.Register<MeshRenderer>();
    registry.Register<Light>();
    registry.Register<LineRenderer>();
    registry.Register<ParticleSystem>();
    registry.Register<Animator>();
    registry.Register<Spinner>();
    registry.Register<Text>();
    registry.Register<Image>();
    registry.Register<Slider>();
    registry.Register<Button>();
    registry.Register<InputField>();
}

}  // namespace Halbrook
