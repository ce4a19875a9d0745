#include "app/bot/bot_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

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

namespace Halbrook::App {
namespace {

// The skater's ball, and the room the bot leaves around it.
constexpr float kClearance = 0.5f + 0.15f;
// The same around the cells of a batch, which hold walls no wider than their cells.
constexpr float kCellClearance = 0.45f;
// What running into something later in the look-ahead costs: the run slows, but there is
// time to look again.
constexpr float kHitCost = 40.0f;
// The least change of velocity (metres per second) worth a swipe.
constexpr float kSmallestChange = 1.5f;
// How many rows ahead the bot charts the way on.
constexpr int kChartRows = 40;
// The skater's drag: velocity / (1 + drag * seconds) every step, about exp(-drag * t).
constexpr float kDrag = 0.4f;
// Steps of the look-ahead.
constexpr float kLookStep = 0.1f;
// Frames before the first swipe of a level, as a person would take to start.
constexpr int64_t kStartDelay = 30;
// A swipe begins one frame and ends the next: flings are at least this many frames apart.
constexpr int64_t kSwipeFrames = 2;
// The velocities the skilled player tries, across and along the course.
// The speeds it tries sideways, towards a column, and along the course.
constexpr std::array<float, 3> kAcross{1.5f, 3.0f, 5.0f};
constexpr std::array<float, 7> kAlong{0.0f, 1.5f, 3.0f, 5.0f, 6.5f, 8.0f, 10.0f};
constexpr int kColumns = 10;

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
            if (frame - lastFling_ >= kSwipeFrames &&
                stamina > injector->constMoveData->staminaPerFling) {
                Swipe(*scene, *injector, {0.0f, 0.0f, 100.0f}, stamina, state);
                lastFling_ = frame;
            }
            return;
        case Style::Skilled:
            break;
    }

    // Looks less often the less skilled.
    const int64_t lookEvery = 2 + std::lround((1.0f - skill_) * 16.0f);
    if (frame - lastLook_ < lookEvery) return;
    const float seconds = static_cast<float>(frame - lastLook_) * engine_.GetTime().deltaTime;
    const float crusherZ = injector->crusher->GetGameObject().GetTransform().Position().z;
    if (lastLook_ >= 0 && seconds > 0.0f) crusherSpeed_ = (crusherZ - lastCrusherZ_) / seconds;
    lastCrusherZ_ = crusherZ;
    hazards_.Look(*scene, position, 30.0f, lastLook_ >= 0 ? seconds : 0.0f);
    // The less skilled, the less far ahead it plans its way.
    hazards_.Chart(position.z - 1.0f, 8 + std::lround(skill_ * (kChartRows - 8)));
    lastLook_ = frame;

    const Plan plan = Choose(*injector, position, velocity, stamina);
    if (std::getenv("BOTDBG"))
        std::fprintf(stderr,
                     "f%ld p(%.1f %.1f) v(%.1f %.1f) st %.0f cz %.1f cs %.1f plan(%.1f %.1f %d)\n",
                     (long)frame, position.x, position.z, velocity.x, velocity.z, stamina, crusherZ,
                     crusherSpeed_, plan.velocity.x, plan.velocity.z, plan.fling);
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
    // The stamina a fling by `change` costs, or nothing when it cannot be paid now.
    const auto spend = [&](float changeX, float changeZ) -> std::optional<float> {
        const float dx = changeX / move.flingForce;
        const float dz = changeZ / move.flingForce;
        const float length = std::sqrt(dx * dx + dz * dz + 1.0f);
        const float usable = stamina - move.staminaPerFling;
        if (usable <= length * move.vectorStaminaCost * move.vectorComprassionFactor) {
            return std::nullopt;
        }
        return move.staminaPerFling + length * move.vectorStaminaCost;
    };
    // Stamina is dearer the less is left.
    const auto price = [&](float spent) {
        return spent * 0.12f * (1.0f + 30.0f / std::max(stamina - spent, 1.0f));
    };

    Plan best{velocity, false};
    float bestCost = Cost(position, velocity, std::nullopt, crusherZ);
    if (std::getenv("BOTDBG2") && engine_.GetTime().frameCount == std::atol(std::getenv("BOTDBG2")))
        std::fprintf(stderr, "  keep cost %.1f\n", bestCost);
    const int column = std::clamp(static_cast<int>(position.x), 0, kColumns - 1);
    for (const float along : kAlong) {
        for (int target = 0; target < kColumns; ++target) {
            for (const float across : kAcross) {
                if (target == column && across != kAcross.front()) break;
                const float side = target == column ? 0.0f : (target > column ? across : -across);
                const Vec3 aim{side, 0.0f, along};
                // A swipe for a nudge wastes its fixed cost.
                if (std::hypot(aim.x - velocity.x, aim.z - velocity.z) < kSmallestChange) continue;
                const std::optional<float> spent = spend(aim.x - velocity.x, aim.z - velocity.z);
                if (!spent) continue;
                // Going sideways takes a second fling to stop there.
                const float stop =
                    side != 0.0f ? move.staminaPerFling + side / move.flingForce : 0.0f;
                const float cost =
                    Cost(position, aim, static_cast<float>(target) + 0.5f, crusherZ) +
                    price(*spent + stop);
                if (std::getenv("BOTDBG2") &&
                    engine_.GetTime().frameCount == std::atol(std::getenv("BOTDBG2")))
                    std::fprintf(stderr, "  col %d aim %.1f %.1f cost %.1f\n", target, aim.x, aim.z,
                                 cost);
                if (cost < bestCost) {
                    bestCost = cost;
                    best = {aim, true};
                }
            }
        }
    }
    return best;
}

float BotPlayer::Cost(Vec3 position, Vec3 velocity, std::optional<float> stopAtX,
                      float crusherZ) const {
    const float horizon = 1.3f;
    const float preferred = std::max(crusherSpeed_ + 3.0f, 8.0f);
    float cost = 0.0f;
    float x = position.x;
    float z = position.z;
    float vx = velocity.x;
    float vz = velocity.z;
    // A hit this soon cannot be helped by looking again: the sooner, the worse.
    const float reaction = 0.4f;
    for (float t = kLookStep; t <= horizon + 1e-4f; t += kLookStep) {
        float nextVx = vx;
        float nextX = x + vx * kLookStep;
        // Sideways until over the column aimed at, then straight on.
        if (stopAtX && (vx > 0.0f ? nextX >= *stopAtX : nextX <= *stopAtX)) {
            nextX = *stopAtX;
            nextVx = 0.0f;
        } else if (!stopAtX) {
            nextVx *= std::exp(-kDrag * kLookStep);
        }
        const float nextVz = vz * std::exp(-kDrag * kLookStep);
        const float nextZ = z + nextVz * kLookStep;
        if (hazards_.MovingHit(nextX, nextZ, kClearance, t) ||
            hazards_.BlockedHit(nextX, nextZ, kCellClearance)) {
            cost += kHitCost + 1000.0f * std::max(0.0f, 1.0f - t / reaction);
            vz = 0.0f;
            break;
        }
        x = nextX;
        z = nextZ;
        vx = nextVx;
        vz = nextVz;
        if (hazards_.CellAt(x, z) == HazardField::Cell::Passable) cost += 2.0f * kLookStep;
        const float gap = z - (crusherZ + crusherSpeed_ * t) - 1.0f;
        if (gap < 3.0f) cost += 60.0f * (3.0f - gap) * kLookStep;
    }
    cost += std::max(0.0f, preferred - vz) * 2.5f;
    // Forward is good, as long as the way on from where the look-ahead ends stays open.
    cost += hazards_.WayOn(x, z) * 6.0f - (z - position.z) * 1.0f;
    return cost;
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
        std::normal_distribution<float> angle(0.0f, (1.0f - skill_) * 0.35f);
        std::normal_distribution<float> stretch(1.0f, (1.0f - skill_) * 0.3f);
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
