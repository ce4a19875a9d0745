#include "app/bot/bot_player.h"

#include <algorithm>
#include <cmath>

#include "flow/crusher.h"
#include "flow/game_manager.h"
#include "flow/injector.h"
#include "flow/player_elements.h"
#include "platform/input/input_state.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "player/const_move_data.h"
#include "player/dynamic_move_data.h"
#include "player/physics_controller.h"
#include "score/score_calculator.h"

namespace Halbrook::App {
namespace {

// The skater's ball, and the room the bot leaves around it.
constexpr float kClearance = 0.5f + 0.15f;
// Within this of a column's middle the skater is in the middle.
constexpr float kCentred = 0.08f;
// The least change of velocity (metres per second) worth a swipe.
constexpr float kSmallestChange = 1.5f;
// How many rows ahead the bot charts the way on.
constexpr int kChartRows = 40;
// Steps of the look-ahead.
constexpr float kLookStep = 0.1f;
// Frames before the first swipe of a level, as a person would take to start.
constexpr int64_t kStartDelay = 30;
// A swipe begins one frame and ends the next: flings are at least this many frames apart.
constexpr int64_t kSwipeFrames = 2;
// The velocities the skilled player tries, across and along the course.
constexpr int kColumns = 10;
// The speed it likes to skate at, the least it slows to, the fastest it goes sideways (metres
// per second), and the seconds it looks ahead for what moves.
constexpr float kCruise = 6.0f;
constexpr float kSlowest = 1.0f;
constexpr float kFastestAcross = 6.0f;
constexpr float kLookAhead = 1.2f;
// The straight-ahead player swipes three times a second, as quick as a hand goes.
constexpr int64_t kStraightEvery = 20;
// The change of velocity (metres per second) a fling must be able to give to be worth it.
constexpr float kWorthwhileChange = 3.0f;

uint32_t SeedOf(const std::string& seed, float skill) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : seed) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash ^ static_cast<uint32_t>(std::lround(skill * 1000.0f));
}

// The world's horizontal step (x, z) that a drag across the screen by `pixels` makes.
Vec2 WorldStep(const Camera& camera, Vec2 from, Vec2 pixels) {
    const Vec3 a = camera.ScreenToWorldPoint({from.x, from.y, 0.0f});
    const Vec3 b = camera.ScreenToWorldPoint({from.x + pixels.x, from.y + pixels.y, 0.0f});
    return {b.x - a.x, b.z - a.z};
}

}  // namespace

std::optional<BotPlayer::Style> BotPlayer::ParseStyle(const std::string& name) {
    if (name == "bot") return Style::Skilled;
    if (name == "idle") return Style::Idle;
    if (name == "straight") return Style::Straight;
    return std::nullopt;
}

BotPlayer::BotPlayer(Engine& engine, const CourseRecorder& course, Style style, float skill,
                     const std::string& seed)
    : engine_(engine),
      hazards_(course),
      style_(style),
      skill_(std::clamp(skill, 0.0f, 1.0f)),
      random_(SeedOf(seed, skill_)) {}

void BotPlayer::Fill(int64_t frame, InputState& state) {
    state.acceleration = {tilt_, 0.0f, 0.0f};
    if (releaseAt_) {
        state.touches.push_back({TouchPhase::Ended, *releaseAt_});
        releaseAt_.reset();
        return;
    }
    Scene* scene = engine_.ActiveScene();
    auto* injector = scene ? scene->FindComponent<Flow::Injector>() : nullptr;
    if (injector == nullptr || !injector->wiring->gameManager) return;
    const Flow::GameState gameState = injector->wiring->gameManager->gameState;
    PhysicsController& body = *injector->playerElements->physicsController;
    const Vec3 position = body.playerTransform->GetTransform().Position();
    const Vec3 velocity = body.playerRigidBody->Velocity();
    const float stamina = injector->dMoveData->currentStamina;
    drag_ = body.playerRigidBody->drag;

    if (gameState == Flow::GameState::Start) {
        tilt_ = 0.0f;
        if (frame - lastFling_ >= kStartDelay && frame >= kStartDelay) {
            Swipe(*scene, *injector, {0.0f, 0.0f, 5.0f}, stamina, state);
            lastFling_ = frame;
        }
        return;
    }
    if (gameState != Flow::GameState::Running) return;

    switch (style_) {
        case Style::Idle:
            return;
        case Style::Straight:
            if (frame - lastFling_ >= kStraightEvery &&
                stamina > injector->constMoveData->staminaPerFling) {
                Swipe(*scene, *injector, {0.0f, 0.0f, 100.0f}, stamina, state);
                lastFling_ = frame;
            }
            return;
        case Style::Skilled:
            break;
    }

    // Looks less often the less skilled.
    const int64_t lookEvery = 2 + std::lround((1.0f - skill_) * 40.0f);
    if (frame - lastLook_ < lookEvery) return;
    const float seconds = static_cast<float>(frame - lastLook_) * engine_.GetTime().deltaTime;
    hazards_.Look(*scene, position, 30.0f, lastLook_ >= 0 ? seconds : 0.0f);
    // The less skilled, the less far ahead it plans its way.
    hazards_.Chart(position.z - 1.0f, 8 + std::lround(skill_ * (kChartRows - 8)));
    lastLook_ = frame;

    const Plan plan = Choose(*injector, position, velocity, stamina);
    heading_ = plan.velocity;
    if (plan.fling && frame - lastFling_ >= 3 * kSwipeFrames) {
        Swipe(*scene, *injector, {plan.velocity.x - velocity.x, 0.0f, plan.velocity.z - velocity.z},
              stamina, state);
        lastFling_ = frame;
        tilt_ = 0.0f;
        return;
    }
    // Between flings the tilt turns the skater towards the heading chosen.
    const float speed = std::hypot(velocity.x, velocity.z);
    if (speed < 0.5f) {
        tilt_ = 0.0f;
        return;
    }
    const float error = std::atan2(heading_.x, heading_.z) - std::atan2(velocity.x, velocity.z);
    tilt_ = std::clamp(error * 4.0f, -1.0f, 1.0f);
    state.acceleration = {tilt_, 0.0f, 0.0f};
}

BotPlayer::Plan BotPlayer::Choose(const Flow::Injector& injector, Vec3 position, Vec3 velocity,
                                  float stamina) {
    const ConstMoveData& move = *injector.constMoveData;
    const float crusherZ = injector.crusher->GetGameObject().GetTransform().Position().z;
    const Flow::Crusher& crusher = *injector.crusher;
    const float crusherSpeed = crusher.speedController.GetValue(
        static_cast<float>(injector.wiring->scoreCalculator->GetScore()));
    const float cruise = std::max(crusherSpeed + 3.0f, kCruise);
    // It aims at the charted way a little ahead: the further, the more skilled.
    const float forward = std::max(velocity.z, 1.0f);
    const int leadRows =
        1 + static_cast<int>(std::ceil(std::max(forward, cruise * 0.5f) * (0.3f + 0.5f * skill_)));
    const int column = std::clamp(static_cast<int>(position.x), 0, kColumns - 1);
    const HazardField::Waypoint waypoint = hazards_.WaypointAhead(position.z, column, leadRows);
    const float targetX = static_cast<float>(waypoint.column) + 0.5f;
    const float offset = targetX - position.x;
    const float reachSeconds = static_cast<float>(waypoint.rows) / forward;
    const float across =
        std::clamp(offset / std::max(reachSeconds, 0.25f), -kFastestAcross, kFastestAcross);
    // Slow enough to get across before the row of the gap.
    float along = cruise;
    if (std::fabs(offset) > kCentred) {
        const float acrossSeconds = std::fabs(offset) / kFastestAcross;
        along = std::min(
            along, std::max(kSlowest, (static_cast<float>(waypoint.rows) - 0.8f) / acrossSeconds));
    }
    // The crusher close behind: on, whatever it costs.
    if (position.z - crusherZ < 5.0f) along = std::max(along, crusherSpeed + 2.5f);
    // Of a few speeds along, the first that keeps clear of what moves.
    Plan best{{across, 0.0f, along}, false};
    for (const float choice : {along, along * 0.5f, kSlowest, std::min(along * 1.4f, 10.0f)}) {
        const Vec3 aim{across, 0.0f, choice};
        if (!MovingHitAhead(position, aim, targetX)) {
            best.velocity = aim;
            break;
        }
    }
    const float change = std::hypot(best.velocity.x - velocity.x, best.velocity.z - velocity.z);
    // A fling only when the stamina pays for a good part of the change: a fling that the
    // stamina shortens to nothing still costs its fixed part.
    const float part = std::min(change, kWorthwhileChange) / move.flingForce;
    const float needed =
        std::sqrt(part * part + 1.0f) * move.vectorStaminaCost * move.vectorComprassionFactor;
    // Standing, even a small change needs a fling: the tilt turns only a moving skater.
    const bool standing = std::hypot(velocity.x, velocity.z) < kSlowest;
    best.fling = (change > kSmallestChange || standing) && stamina - move.staminaPerFling > needed;
    return best;
}

bool BotPlayer::MovingHitAhead(Vec3 position, Vec3 velocity, float stopAtX) const {
    float x = position.x;
    float z = position.z;
    float vx = velocity.x;
    float vz = velocity.z;
    for (float t = kLookStep; t <= kLookAhead + 1e-4f; t += kLookStep) {
        x += vx * kLookStep;
        // Sideways until over the column aimed at, then straight on.
        if (vx > 0.0f ? x >= stopAtX : x <= stopAtX) {
            x = stopAtX;
            vx = 0.0f;
        }
        // The skater's drag: velocity / (1 + drag * seconds) each step, about exp(-drag * t).
        vz *= std::exp(-drag_ * kLookStep);
        z += vz * kLookStep;
        if (hazards_.MovingHit(x, z, kClearance, t)) return true;
    }
    return false;
}

void BotPlayer::Swipe(const Scene& scene, const Flow::Injector& injector, Vec3 change,
                      float stamina, InputState& state) {
    const Camera* camera = Camera::Main(scene);
    if (camera == nullptr) return;
    const ConstMoveData& move = *injector.constMoveData;
    // The fling vector's horizontal part; its height is always one.
    float dx = change.x / move.flingForce;
    float dz = change.z / move.flingForce;
    const float limit =
        (stamina - move.staminaPerFling) / move.vectorStaminaCost / move.vectorComprassionFactor;
    const float reach = std::sqrt(std::max(limit * limit - 1.0f, 0.0f));
    const float length = std::hypot(dx, dz);
    if (length > reach && length > 0.0f) {
        dx *= reach / length;
        dz *= reach / length;
    }
    // A less skilled hand swipes off its aim, in direction and in length.
    if (skill_ < 1.0f) {
        std::normal_distribution<float> angle(0.0f, (1.0f - skill_) * 0.8f);
        std::normal_distribution<float> stretch(1.0f, (1.0f - skill_) * 0.6f);
        const float turn = angle(random_);
        const float scale = std::max(stretch(random_), 0.1f);
        const float c = std::cos(turn);
        const float s = std::sin(turn);
        const float x = (dx * c - dz * s) * scale;
        dz = (dx * s + dz * c) * scale;
        dx = x;
    }
    // Pixels per world metre of the screen's two axes, from two probes of the camera.
    const Vec2 start{static_cast<float>(state.screenWidth) * 0.5f,
                     static_cast<float>(state.screenHeight) * 0.3f};
    const Vec2 right = WorldStep(*camera, start, {100.0f, 0.0f});
    const Vec2 up = WorldStep(*camera, start, {0.0f, 100.0f});
    const float determinant = right.x * up.y - up.x * right.y;
    if (std::fabs(determinant) < 1e-6f) return;
    const float across = (dx * up.y - up.x * dz) / determinant * 100.0f;
    const float along = (right.x * dz - dx * right.y) / determinant * 100.0f;
    state.touches.push_back({TouchPhase::Began, start});
    releaseAt_ = Vec2{start.x + across, start.y + along};
}

}  // namespace Halbrook::App
