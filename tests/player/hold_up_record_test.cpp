// The run's record of what held the skater up, in a scene of its own: what a catch is blamed on
// among the pieces touched (their declared rank, then the latest), for how long each is
// remembered, which colliders count, and the hold-ups told to it (a blast, a refused fling).
#include "player/hold_up_record.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/audio/recording_audio.h"
#include "platform/physics/collider.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "player/death_cause.h"
#include "player/fling_data.h"

namespace Halbrook::Player {
namespace {

class HoldUpRecordTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.RegisterScene(1, [this](Scene& scene) {
            record = scene.CreateObject("Player").AddComponent<HoldUpRecord>();
            // A wall 3 m ahead: its block (solid) counts under the declaration on its root.
            wall = &Piece(scene, "Wall", "blocked", 0, 2.0f, {0, 0.5f, 3});
            AddBox(scene, *wall, "Block", false);
            // Sand 6 m ahead: its volume (a trigger) carries its own declaration.
            sand = &scene.CreateObject("Sand");
            sand->GetTransform().SetPosition({0, 0.5f, 6});
            AddBox(scene, *sand, "", true);
            Declare(*sand, "sand", 1, 3.0f);
            // A belt 9 m ahead: a trigger under a declaration that is not its own.
            belt = &Piece(scene, "Belt", "blocked", 0, 2.0f, {0, 0.5f, 9});
            AddBox(scene, *belt, "Surface", true);
        });
        engine.LoadScene(1);
    }

    GameObject& Piece(Scene& scene, const char* name, const char* cause, int rank, float seconds,
                      Vec3 at) {
        GameObject& root = scene.CreateObject(name);
        root.GetTransform().SetPosition(at);
        Declare(root, cause, rank, seconds);
        return root;
    }
    static void Declare(GameObject& object, const char* cause, int rank, float seconds) {
        auto* declared = object.AddComponent<DeathCause>();
        declared->cause = cause;
        declared->rank = rank;
        declared->seconds = seconds;
    }
    static void AddBox(Scene& scene, GameObject& parent, const char* child, bool trigger) {
        GameObject& object = *child == '\0' ? parent : scene.CreateObject(child, &parent);
        auto* box = object.AddComponent<BoxCollider>();
        box->isTrigger = trigger;
    }
    // Stands the skater at `z` for `seconds` of quarter-second frames.
    void StandAt(float z, float seconds) {
        record->GetGameObject().GetTransform().SetPosition({0, 0.5f, z});
        for (float t = 0.0f; t < seconds; t += 0.25f)
            engine.Frame(0.25f);
    }
    std::string Cause() const { return std::string(record->CauseNow()); }

    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    RecordingAudio audio;
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    HoldUpRecord* record = nullptr;
    GameObject* wall = nullptr;
    GameObject* sand = nullptr;
    GameObject* belt = nullptr;
};

TEST_F(HoldUpRecordTest, BlamesWhatHeldTheSkaterUpForAsLongAsItIsRemembered) {
    EXPECT_EQ(Cause(), "outrun");
    StandAt(2.4f, 1.0f);  // against the wall's near face
    EXPECT_EQ(Cause(), "blocked");
    StandAt(-20.0f, 1.5f);
    EXPECT_EQ(Cause(), "blocked") << "1.5 s after the wall";
    StandAt(-20.0f, 1.0f);
    EXPECT_EQ(Cause(), "outrun") << "2.5 s after the wall";
}

TEST_F(HoldUpRecordTest, AHazardOutranksTheWallMetLater) {
    StandAt(6.0f, 1.0f);  // in the sand
    StandAt(2.4f, 1.0f);  // then against the wall
    EXPECT_EQ(Cause(), "sand");
    StandAt(2.4f, 2.5f);
    EXPECT_EQ(Cause(), "blocked") << "the sand is forgotten after 3 s";
}

TEST_F(HoldUpRecordTest, ATriggerCountsOnlyUnderItsOwnDeclaration) {
    StandAt(9.0f, 1.0f);
    EXPECT_EQ(Cause(), "outrun");
}

TEST_F(HoldUpRecordTest, BlastsAndRefusedFlingsAreToldToIt) {
    FlingData fling;
    record->OnFlingRefused(fling);
    EXPECT_EQ(Cause(), "stamina");
    StandAt(2.4f, 0.5f);
    EXPECT_EQ(Cause(), "blocked") << "a wall outranks a refused fling";
    GameObject& bullet = engine.ActiveScene()->CreateObject("Bullet");
    Declare(bullet, "explosion", 1, 3.0f);
    record->NoteHoldUp(bullet);
    EXPECT_EQ(Cause(), "explosion");
    record->NoteHoldUp(engine.ActiveScene()->CreateObject("Decoration"));
    EXPECT_EQ(Cause(), "explosion") << "an object that declares nothing is no cause";
}

}  // namespace
}  // namespace Halbrook::Player
