// A stretch of course as the game builds it: the player ball rolling over 100 m of pieces,
// kinematic movers that code moves every step and coins. Measured apart: one physics step, one
// piece handed back to its pool and out again (with the step that takes it into the world), and
// one overlap query. A frame at 60 Hz has 16.67 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/runtime/engine.h"

namespace Halbrook {
namespace {

class Course {
  public:
    Course() {
        engine_.RegisterScene(0, [this](Scene& scene) { Build(scene); });
        engine_.LoadScene(0);
        scene_ = engine_.ActiveScene();
        PhysicsWorld::Of(*scene_).Step(0.02f);  // everything enters the world
    }

    void Step() {
        ++step_;
        MoveMovers();
        Transform& player = player_->GetTransform();
        if (player.Position().z > 95.0f) player.SetPosition({0, 0.5f, 2});
        PhysicsWorld::Of(*scene_).Step(0.02f);
    }

    // The pool takes the piece back and hands it out again further on.
    void RecyclePiece() {
        recycled_->SetActive(false);
        recycled_->GetTransform().SetPosition({0, -0.5f, 100.0f + static_cast<float>(step_ % 10)});
        recycled_->SetActive(true);
    }

    void Query() {
        benchmark::DoNotOptimize(
            PhysicsWorld::Of(*scene_).OverlapSphere(player_->GetTransform().Position(), 1.5f));
    }

  private:
    // A piece of 3 to 5 boxes: a floor slab and walls or blocks on it.
    GameObject& Piece(Scene& scene, const std::string& name, float z, int boxes, bool kinematic) {
        GameObject& piece = scene.CreateObject(name);
        piece.GetTransform().SetPosition({0, -0.5f, z});
        if (kinematic) piece.AddComponent<RigidBody>()->isKinematic = true;
        for (int i = 0; i < boxes; ++i) {
            GameObject& part = scene.CreateObject(name + "/" + std::to_string(i), &piece);
            part.GetTransform().SetLocalPosition(i == 0 ? Vec3{0, 0, 0}
                                                        : Vec3{-4.0f + 2.5f * i, 1.0f, 0});
            part.AddComponent<BoxCollider>()->size = i == 0 ? Vec3{10, 1, 1.7f} : Vec3{1, 1, 1};
        }
        return piece;
    }

    void Build(Scene& scene) {
        for (int i = 0; i < 60; ++i)
            Piece(scene, "Piece" + std::to_string(i), i * 1.7f, 3 + i % 3, i % 3 == 0);
        for (int i = 0; i < 20; ++i) {
            GameObject& mover = scene.CreateObject("Mover" + std::to_string(i));
            mover.GetTransform().SetPosition({0, 1.5f, 5.0f * i});
            mover.AddComponent<RigidBody>()->isKinematic = true;
            mover.AddComponent<BoxCollider>()->size = {2, 1, 1};
            movers_.push_back(&mover);
        }
        for (int i = 0; i < 40; ++i) {
            GameObject& coin = scene.CreateObject("Coin" + std::to_string(i));
            coin.GetTransform().SetPosition({static_cast<float>(i % 5 - 2) * 2.0f, 0.5f, 2.5f * i});
            auto* trigger = coin.AddComponent<SphereCollider>();
            trigger->radius = 0.4f;
            trigger->isTrigger = true;
        }
        recycled_ = &Piece(scene, "Recycled", 120.0f, 5, false);
        player_ = &scene.CreateObject("Player");
        player_->GetTransform().SetPosition({0, 0.5f, 2});
        player_->AddComponent<SphereCollider>()->radius = 0.5f;
        auto* body = player_->AddComponent<RigidBody>();
        body->SetVelocity({0, 0, 10});
        body->freezeRotation = true;
    }

    void MoveMovers() {
        const float phase = static_cast<float>(step_) * 0.05f;
        for (std::size_t i = 0; i < movers_.size(); ++i) {
            movers_[i]->GetTransform().SetPosition({3.0f * std::sin(phase + static_cast<float>(i)),
                                                    1.5f, 5.0f * static_cast<float>(i)});
        }
    }

    Engine engine_{EngineServices{}};
    Scene* scene_ = nullptr;
    GameObject* player_ = nullptr;
    GameObject* recycled_ = nullptr;
    std::vector<GameObject*> movers_;
    long step_ = 0;
};

void BM_CoursePhysicsStep(benchmark::State& state) {
    Course course;
    for (auto _ : state)
        course.Step();
}

// Less BM_CoursePhysicsStep, this is what a piece entering and leaving the world costs.
void BM_SpawnAndDespawnPieceWithStep(benchmark::State& state) {
    Course course;
    for (auto _ : state) {
        course.RecyclePiece();
        course.Step();
    }
}

void BM_OverlapQuery(benchmark::State& state) {
    Course course;
    for (auto _ : state)
        course.Query();
}

BENCHMARK(BM_CoursePhysicsStep)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SpawnAndDespawnPieceWithStep)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_OverlapQuery)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace Halbrook
