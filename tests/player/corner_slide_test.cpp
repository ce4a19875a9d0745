// A skater skating into a wall's end, with the real physics: near the end it slides round the
// corner and skates on at about its speed; meeting the face squarely it stops at the face; the
// same start gives the same run.
#include "player/corner_slide.h"

#include <gtest/gtest.h>

#include "platform/audio/recording_audio.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"

namespace Halbrook::Player {
namespace {

// A wall 2 m wide (x -1 to 1) whose near face stands at z 3; the skater starts at z 0 at 5 m/s.
class CornerSlideTest : public ::testing::Test {
  protected:
    Vec3 SkateFrom(float x) {
        MemoryPrefs prefs;
        MemoryRemoteSettings remote;
        RecordingAudio audio;
        Engine engine{EngineServices{&audio, &prefs, &remote}};
        RigidBody* body = nullptr;
        engine.RegisterScene(1, [&](Scene& scene) {
            GameObject& wall = scene.CreateObject("Wall");
            wall.SetTag("Obstacle");
            wall.GetTransform().SetPosition({0.0f, 0.6f, 3.5f});
            wall.GetTransform().SetLocalScale({2.0f, 1.2f, 1.0f});
            wall.AddComponent<BoxCollider>();
            GameObject& skater = scene.CreateObject("Skater");
            skater.GetTransform().SetPosition({x, 0.5f, 0.0f});
            body = skater.AddComponent<RigidBody>();
            body->useGravity = false;
            body->freezeRotation = true;
            skater.AddComponent<SphereCollider>()->radius = 0.5f;
            skater.AddComponent<CornerSlide>()->body = body;
        });
        engine.LoadScene(1);
        body->SetVelocity({0.0f, 0.0f, 5.0f});
        for (int frame = 0; frame < 60; ++frame)
            engine.Frame(0.02f);
        speed = body->Velocity().z;
        return body->GetGameObject().GetTransform().Position();
    }
    float speed = 0.0f;
};

TEST_F(CornerSlideTest, NearAWallsEndTheSkaterSlidesRoundItAndSkatesOn) {
    // Its ball over the right end by 0.7 m, then 0.3 m: centre inside the face, then beyond.
    for (const float x : {0.8f, 1.2f}) {
        const Vec3 end = SkateFrom(x);
        EXPECT_GT(end.z, 4.5f) << "from x " << x << ": past the wall";
        EXPECT_GE(end.x, 1.5f - 1e-3f) << "from x " << x << ": clear of its end";
        EXPECT_GT(speed, 4.0f) << "from x " << x << ": at about its speed";
    }
}

TEST_F(CornerSlideTest, MeetingTheFaceSquarelyStopsTheSkater) {
    const Vec3 end = SkateFrom(0.5f);  // 1 m of its ball over the end
    EXPECT_LT(end.z, 2.6f);
    EXPECT_NEAR(end.x, 0.5f, 1e-3f);
}

TEST_F(CornerSlideTest, TheSameStartGivesTheSameRun) {
    const Vec3 first = SkateFrom(0.8f);
    const float firstSpeed = speed;
    EXPECT_EQ(SkateFrom(0.8f), first);
    EXPECT_EQ(speed, firstSpeed);
}

}  // namespace
}  // namespace Halbrook::Player
