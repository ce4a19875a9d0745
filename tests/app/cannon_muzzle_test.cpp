// A cannon's bullet leaves the muzzle whatever the frame rate: over a stretch of course with
// every kind of cannon, flown by the preview ghost (which touches nothing) at 30 to 144 frames a
// second, no bullet goes off within its first 0.2 s, where it could only have hit its own mount.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/course_preview.h"
#include "obstacles/bullet_behaviour.h"
#include "obstacles/cannon_behaviour.h"
#include "platform/audio/recording_audio.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/game_loop.h"
#include "platform/scene/game_object.h"
#include "scenes/game_scenes.h"

namespace Halbrook {
namespace {

struct Shots {
    int launches = 0;
    int explosions = 0;
    // Explosions no further from a cannon along its row than a bullet flies in 0.2 s.
    int atTheMuzzle = 0;
};

Shots FlyPastCannons(int framesPerSecond) {
    RecordingAudio audio;
    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    const ComponentRegistry registry = Scenes::MakeComponentRegistry();
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    App::CoursePreview preview(1400.0f, 17.0f, 1.0f / static_cast<float>(framesPerSecond),
                               {1080, 1920, {}});
    GameLoop loop{engine, preview};
    const std::string seed = "cannons";
    engine.GetRandom().InitState(Random::HashSeed(seed));
    Scenes::RegisterScenes(engine, registry, {seed});

    Shots shots;
    audio.SetObserver([&](const AudioCall& call) {
        if (call.kind != AudioCallKind::PostEvent) return;
        if (call.name == CannonBehaviour::launchBulletSFX) ++shots.launches;
        if (call.name != BulletBehaviour::explosionSFX) return;
        ++shots.explosions;
        // Pooled bullets and cannons live as long as the scene: their places can be read.
        const Vec3 at = call.source->GetTransform().Position();
        for (const CannonBehaviour* cannon :
             engine.ActiveScene()->FindComponents<CannonBehaviour>()) {
            const GameObject& object = cannon->GetGameObject();
            if (!object.ActiveInHierarchy()) continue;
            const Vec3 muzzle = object.GetTransform().Position();
            ASSERT_NE(cannon->bulletModel, nullptr);
            const float flown = cannon->bulletModel->speed * 0.2f;
            if (std::abs(at.z - muzzle.z) < 0.5f && std::abs(at.x - muzzle.x) <= flown) {
                ++shots.atTheMuzzle;
                break;
            }
        }
    });
    loop.LoadFirstScene(Scenes::kGameplayScene);
    loop.Run();
    audio.SetObserver({});
    return shots;
}

TEST(CannonMuzzleTest, NoShippedCannonsBulletGoesOffAtItsMuzzleAtAnyFrameRate) {
    for (int framesPerSecond : {30, 60, 90, 120, 144}) {
        const Shots shots = FlyPastCannons(framesPerSecond);
        EXPECT_GT(shots.launches, 30) << framesPerSecond << " fps: too few cannons to judge";
        EXPECT_EQ(shots.atTheMuzzle, 0)
            << framesPerSecond << " fps: " << shots.atTheMuzzle << " of " << shots.launches
            << " shots went off at the muzzle (" << shots.explosions << " explosions in all)";
    }
}

}  // namespace
}  // namespace Halbrook
