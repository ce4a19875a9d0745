#include "app/course_preview.h"

#include "flow/crusher.h"
#include "flow/injector.h"
#include "flow/player_elements.h"
#include "platform/physics/layer_table.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "player/corner_slide.h"
#include "player/physics_controller.h"

namespace Halbrook::App {
namespace {

// The skater's centre above the course, and the course's middle.
constexpr float kGhostHeight = 0.5f;
constexpr float kCourseCentreX = 5.0f;

}  // namespace

// Members are initialised in the order they are declared, so headless_ has to stay declared before
// shown_, which is bound to the front end inside it.
CoursePreview::CoursePreview(float metres, float metresPerSecond, float frameSeconds,
                             ScreenSize screen)
    : headless_(std::in_place, frameSeconds, screen),
      shown_(*headless_),
      metres_(metres),
      metresPerSecond_(metresPerSecond) {}

CoursePreview::CoursePreview(FrontEnd& shown, float metres, float metresPerSecond)
    : shown_(shown), metres_(metres), metresPerSecond_(metresPerSecond) {}

void CoursePreview::SceneLoaded(Scene& scene) {
    shown_.SceneLoaded(scene);
    if (sceneSeen_) return;
    sceneSeen_ = true;
    // Begin may have set player_ before it finds the body or the crusher missing; clearing it
    // makes HasRun false in that case too.
    if (!Begin(scene)) player_ = nullptr;
}

bool CoursePreview::Begin(Scene& scene) {
    auto* injector = scene.FindComponent<Flow::Injector>();
    if (injector == nullptr || injector->playerElements == nullptr) return false;
    PhysicsController& controller = *injector->playerElements->physicsController;
    player_ = controller.playerTransform;
    body_ = controller.playerRigidBody;
    crusher_ = injector->crusher;
    if (player_ == nullptr || body_ == nullptr || crusher_ == nullptr) return false;

    PhysicsWorld& physics = PhysicsWorld::Of(scene);
    for (int layer = 0; layer < PhysicsDetail::LayerTable::kLayerCount; ++layer)
        physics.SetLayersCollide(kGhostLayer, layer, false);
    player_->SetLayer(kGhostLayer);
    body_->useGravity = false;
    // A ghost touches nothing, so no wall's corner slides it aside either.
    if (auto* slide = player_->GetComponent<Player::CornerSlide>()) {
        slide->SetEnabled(false);
    }
    ghostZ_ = player_->GetTransform().Position().z;
    crusherPosition_ = crusher_->GetGameObject().GetTransform().Position();
    return true;
}

FrontEnd::State CoursePreview::Poll() {
    if (!HasRun()) return State::Closed;
    return shown_.Poll();
}

float CoursePreview::FrameSeconds() {
    const float seconds = shown_.FrameSeconds();
    Steer(seconds);
    return seconds;
}

// At 17 metres per second, a frame of 0.02 seconds moves the ghost on by 0.34 metres.
void CoursePreview::Steer(float seconds) {
    // The ghost's own count of its way: the physics step carries the body on by its velocity,
    // which would otherwise add up with the count.
    ghostZ_ += metresPerSecond_ * seconds;
    player_->GetTransform().SetPosition({kCourseCentreX, kGhostHeight, ghostZ_});
    body_->SetVelocity({0.0f, 0.0f, metresPerSecond_});
    // The run starts when the player first moves, and sets the crusher off: hold it back.
    crusher_->SetShouldMove(false);
    crusher_->GetGameObject().GetTransform().SetPosition(crusherPosition_);
}

// The wrapped front end presents first, so the frame in which the ghost passes the mark is still
// presented.
bool CoursePreview::Present(int64_t framesPlayed) {
    return shown_.Present(framesPlayed) && !Passed();
}

bool CoursePreview::Passed() const {
    return HasRun() && player_->GetTransform().Position().z > metres_;
}

}  // namespace Halbrook::App
