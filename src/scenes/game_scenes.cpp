#include "scenes/game_scenes.h"

#include "ads/ad_manager.h"
#include "flow/crusher.h"
#include "flow/crusher_machinery.h"
#include "flow/crusher_warning.h"
#include "flow/death_ui.h"
#include "flow/injector.h"
#include "flow/music_director.h"
#include "flow/pause_ui.h"
#include "flow/player_elements.h"
#include "flow/tutorial.h"
#include "flow/uisfx.h"
#include "menus/light_manager.h"
#include "menus/main_menu.h"
#include "menus/options_controller.h"
#include "platform/ads/test_ad_network.h"
#include "platform/content/content_loader.h"
#include "platform/content/content_path.h"
#include "platform/content/platform_components.h"
#include "platform/runtime/engine.h"
#include "player/const_move_data.h"
#include "player/corner_slide.h"
#include "player/course_bounds.h"
#include "player/dynamic_move_data.h"
#include "player/hold_up_record.h"
#include "player/input/curve_calculator.h"
#include "player/input/fling_calculator.h"
#include "player/input_switch.h"
#include "player/physics_controller.h"
#include "player/raw_acc_input.h"
#include "player/raw_touch_input.h"
#include "presentation/animation_manager.h"
#include "presentation/arrow_ui.h"
#include "presentation/blast_ring.h"
#include "presentation/blob_shadow.h"
#include "presentation/cam_behaviour.h"
#include "presentation/camera_shake.h"
#include "presentation/caught_moment.h"
#include "presentation/control_prompt.h"
#include "presentation/fling_trail.h"
#include "presentation/hit_jolt.h"
#include "presentation/label_punch.h"
#include "presentation/particles.h"
#include "presentation/sfx.h"
#include "presentation/speed_lines.h"
#include "presentation/stamina_ui.h"
#include "presentation/tilt_arrow_ui.h"
#include "presentation/touch_drag_ui.h"
#include "presentation/zone_look.h"
#include "procgen/elements/element_components.h"
#include "procgen/spawn_data.h"
#include "score/score_popup.h"
#include "score/score_ui.h"

namespace Halbrook::Scenes {

ComponentRegistry MakeComponentRegistry() {
    ComponentRegistry registry;
    RegisterPlatformComponents(registry);
    registry.Register<Flow::Injector>();
    registry.Register<Flow::Crusher>();
    registry.Register<Score::ScoreUI>();
    registry.Register<Score::ScorePopup>();
    registry.Register<ConstMoveData>();
    registry.Register<DynamicMoveData>();
    registry.Register<PlayerElements>();
    registry.Register<PhysicsController>();
    registry.Register<RawTouchInput>();
    registry.Register<RawAccInput>();
    registry.Register<InputSwitch>();
    registry.Register<Player::Input::FlingCalculator>();
    registry.Register<Player::Input::CurveCalculator>();
    registry.Register<Flow::Tutorial>();
    registry.Register<Flow::UISFX>();
    registry.Register<MainMenu>();
    registry.Register<OptionsController>();
    registry.Register<LightManager>();
    registry.Register<Flow::DeathUI>();
    registry.Register<Flow::PauseUI>();
    registry.Register<Flow::CrusherWarning>();
    registry.Register<Flow::MusicDirector>();
    registry.Register<Flow::CrusherMachinery>();
    registry.Register<AdManager>();
    registry.Register<TestAdNetwork>();
    registry.Register<SpawnData>();
    ProcGen::Elements::RegisterElementComponents(registry);
    registry.Register<Player::CourseBounds>();
    registry.Register<Player::CornerSlide>();
    registry.Register<Player::HoldUpRecord>();
    registry.Register<Player::Presentation::CamBehaviour>();
    registry.Register<Player::Presentation::AnimationManager>();
    registry.Register<Player::Presentation::Particles>();
    registry.Register<Player::Presentation::SFX>();
    registry.Register<Player::Presentation::TouchDragUI>();
    registry.Register<Player::Presentation::ControlPrompt>();
    registry.Register<Player::Presentation::CameraShake>();
    registry.Register<Player::Presentation::CaughtMoment>();
    registry.Register<Player::Presentation::BlastRing>();
    registry.Register<Player::Presentation::BlobShadow>();
    registry.Register<Player::Presentation::ZoneLook>();
    registry.Register<Player::Presentation::HitJolt>();
    registry.Register<Player::Presentation::LabelPunch>();
    registry.Register<Player::Presentation::SpeedLines>();
    registry.Register<Player::Presentation::FlingTrail>();
    registry.Register<ArrowUI>();
    registry.Register<StaminaUI>();
    registry.Register<TiltArrowUI>();
    registry.RegisterSelfRegistered();
    return registry;
}

void PrepareGameplayRoot(GameObject& root, const ComponentRegistry& registry, Scene& scene) {
    // Several catalogues under one root are each loaded, and a root without one passes through
    // untouched. The templates have to be there before BindAll asks for them, since the getters
    // throw while named pieces are not loaded.
    for (auto* spawnData : root.GetComponentsInChildren<SpawnData>()) {
        spawnData->LoadTemplates(registry, scene);
    }
}

void RegisterScenes(Engine& engine, const ComponentRegistry& registry, SceneOptions options) {
    // Only a reference to the registry is captured, so the caller must keep it alive as long as
    // the engine may load this scene.
    engine.RegisterScene(kMainMenuScene, [&registry](Scene& scene) {
        ContentLoader(registry).LoadObjects(scene, ContentPath("scenes/main_menu.yaml"));
    });
    // `options` is captured by value because the parameter is gone once RegisterScenes returns,
    // while the callback may run after that.
    engine.RegisterScene(kGameplayScene, [&registry, options](Scene& scene) {
        ContentLoader loader(registry);
        // The inner callback refers to locals of the scene callback, so it must not be kept beyond
        // this call to LoadObjects.
        loader.LoadObjects(scene, ContentPath("scenes/gameplay.yaml"), [&](GameObject& root) {
            // Comes before the seed test, whose early return would otherwise skip the templates on
            // a run without a seed.
            PrepareGameplayRoot(root, registry, scene);
            // Asks whether a seed was given, not whether it differs from zero: a seed of 0 is
            // applied too. Without one the injectors keep the value they already have.
            if (!options.randomSeed) return;
            for (auto* injector : root.GetComponentsInChildren<Flow::Injector>()) {
                injector->randomSeed = *options.randomSeed;
            }
        });
    });
}

}  // namespace Halbrook::Scenes
