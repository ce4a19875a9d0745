// A blast's ring in a scene of its own: it lies on the ground round the blast at the blast's
// radius once grown, fades and goes, and blasts close together take the lines in turn.
#include "presentation/blast_ring.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/recording_audio.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/render/line_renderer.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"

namespace Halbrook::Player::Presentation {
namespace {

class BlastRingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.RegisterScene(1, [this](Scene& scene) {
            GameObject& rings = scene.CreateObject("BlastRings");
            for (const char* name : {"Ring1", "Ring2"}) {
                auto* line = scene.CreateObject(name, &rings).AddComponent<LineRenderer>();
                line->color = {1.0f, 0.3f, 0.8f, 0.9f};
                lines.push_back(line);
            }
            ring = rings.AddComponent<BlastRing>();
            ring->rings = lines;
            ring->growTime = 0.25f;
            ring->showTime = 0.75f;
        });
        engine.LoadScene(1);
    }
    void Frame() { engine.Frame(0.125f); }
    static bool Shown(const LineRenderer* line) { return line->IsVisible(); }

    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    RecordingAudio audio;
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    std::vector<LineRenderer*> lines;
    BlastRing* ring = nullptr;
};

TEST_F(BlastRingTest, LiesOnTheGroundAtTheBlastsReachThenFadesAndGoes) {
    Frame();
    EXPECT_FALSE(Shown(lines[0]));
    ring->Show({3.0f, 0.6f, 40.0f}, 1.2f);
    ASSERT_TRUE(Shown(lines[0]));
    for (int i = 0; i < 2; ++i)
        Frame();
    ASSERT_GE(lines[0]->points.size(), 4u);
    for (const Vec3 point : lines[0]->points) {
        EXPECT_NEAR(Vec3::Distance(point, {3.0f, ring->groundHeight, 40.0f}), 1.2f, 1e-4f);
        EXPECT_EQ(point.y, ring->groundHeight);
    }
    EXPECT_EQ(lines[0]->points.front(), lines[0]->points.back()) << "a closed ring";
    Frame();
    EXPECT_LT(lines[0]->color.a, 0.9f);
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_FALSE(Shown(lines[0]));
    EXPECT_FLOAT_EQ(lines[0]->color.a, 0.9f) << "ready at full strength for the next blast";
}

TEST_F(BlastRingTest, BlastsCloseTogetherTakeTheLinesInTurn) {
    ring->Show({1.0f, 0.6f, 10.0f}, 1.0f);
    ring->Show({8.0f, 0.6f, 12.0f}, 1.0f);
    EXPECT_TRUE(Shown(lines[0]));
    EXPECT_TRUE(Shown(lines[1]));
    EXPECT_NEAR(lines[1]->points.front().x, 8.5f, 1e-4f) << "half the radius at first";
}

}  // namespace
}  // namespace Halbrook::Player::Presentation
