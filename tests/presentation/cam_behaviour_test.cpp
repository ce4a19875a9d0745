/*
 * Checks which object the gameplay camera follows and where it stands in each state. A test places
 * the player or the crusher, runs frames of the rig's engine, and reads the state, the blend timer
 * and the camera's position. Coming too close puts the camera on the crusher at once, while
 * getting clear again blends it back to the player over the transition time. The blend tests
 * therefore begin with SwitchToCrusher(), which leaves the camera settled on the crusher.
 */
#include "presentation/cam_behaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "presentation/presentation_rig.h"

namespace Halbrook::Testing {
namespace {

using Player::Presentation::CamState;

// The camera starts at (2, 14, -9) with the player at (0, 0.5, 0): offsets (2, 13.5, -9) on
// the player and (2, 13.5, -3) on the crusher, which starts at z = -10; the switch distance is
// 6 m and the blend back 0.5 s, four frames.
class CamBehaviourTest : public PresentationRigTest {
  protected:
    void PlacePlayer(float z) { player->GetTransform().SetPosition({0.0f, 0.5f, z}); }
    Vec3 CameraPosition() const { return cam->GetGameObject().GetTransform().Position(); }
    // The frame in which the player is found too close: the camera is on the crusher at once.
    void SwitchToCrusher() {
        // At z = -6 the player is 4 m ahead of the crusher, under the 6 m limit. The first frame
        // starts the switch and the second settles it, with the timer still at its full 0.5 s.
        PlacePlayer(-6.0f);
        Frame();
        Frame();
        ASSERT_EQ(cam->GetCamState(), CamState::FollowingStopper);
    }

    struct Step {
        CamState state;
        float cameraZ;
    };
    // Each step is read after its frame, so the first entry already shows what one frame did.
    std::vector<Step> Frames(int count) {
        std::vector<Step> steps;
        for (int i = 0; i < count; ++i) {
            Frame();
            steps.push_back({cam->GetCamState(), CameraPosition().z});
        }
        return steps;
    }
};

struct FollowCase {
    const char* name;
    // A weight for each axis: 0 leaves the camera at its bare offset on that axis, 1 adds the
    // player's coordinate to it.
    Vec3 followDirection;
    Vec3 player;
    Vec3 camera;
};

class CamBehaviourFollowTest : public CamBehaviourTest,
                               public ::testing::WithParamInterface<FollowCase> {};

TEST_P(CamBehaviourFollowTest, FollowsThePlayerOnTheWeightedAxesOnly) {
    cam->followDirection = GetParam().followDirection;
    player->GetTransform().SetPosition(GetParam().player);
    Frame();
    EXPECT_EQ(cam->GetCamState(), CamState::FollowingTarget);
    EXPECT_EQ(CameraPosition(), GetParam().camera) << CameraPosition();
}

// With weights (1, 0, 1) and the player at (3, 2, 20) the camera stands at (2 + 3, 13.5, -9 + 20).
// A zero y weight drops the player's height altogether, so even the first case has 13.5 and not
// the 14 the camera was placed at.
INSTANTIATE_TEST_SUITE_P(
    Directions, CamBehaviourFollowTest,
    ::testing::Values(FollowCase{"AtTheStart", {0, 0, 1}, {0, 0.5f, 0}, {2, 13.5f, -9}},
                      // The offsets were taken from the raw start position: x and y stay at theirs.
                      FollowCase{"ForwardOnly", {0, 0, 1}, {3, 2, 20}, {2, 13.5f, 11}},
                      FollowCase{"SidewaysToo", {1, 0, 1}, {3, 2, 20}, {5, 13.5f, 11}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DistanceCase {
    const char* name;
    Vec3 player;
    Vec3 crusher;
    bool followsPlayer;
};

class CamBehaviourDistanceTest : public CamBehaviourTest,
                                 public ::testing::WithParamInterface<DistanceCase> {};

// The question is put to the camera directly, with no frame run in between, so the positions are
// exactly those of the case.
TEST_P(CamBehaviourDistanceTest, FollowsThePlayerOnlyWhenFarEnoughAhead) {
    player->GetTransform().SetPosition(GetParam().player);
    crusher->GetTransform().SetPosition(GetParam().crusher);
    EXPECT_EQ(cam->ShouldFollowTarget(), GetParam().followsPlayer);
}

// The distance is signed, player minus crusher: -3.5 + 10 = 6.5 m is enough, and -4 + 10 = 6 m is
// not, as the limit itself counts as too close. A player 20 m behind gives -20, so the camera
// stays with the crusher.
INSTANTIATE_TEST_SUITE_P(
    Cases, CamBehaviourDistanceTest,
    ::testing::Values(DistanceCase{"FarAhead", {0, 0.5f, 0}, {0, 1.5f, -10}, true},
                      DistanceCase{"JustBeyond", {0, 0.5f, -3.5f}, {0, 1.5f, -10}, true},
                      DistanceCase{"ExactlyAtTheDistance", {0, 0.5f, -4}, {0, 1.5f, -10}, false},
                      DistanceCase{"Close", {0, 0.5f, -7}, {0, 1.5f, -10}, false},
                      DistanceCase{"FarBehind", {0, 0.5f, -30}, {0, 1.5f, -10}, false},
                      // With the default weights only z counts, however far apart sideways.
                      DistanceCase{"SidewaysOnly", {40, 0.5f, -5}, {0, 1.5f, -10}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CamBehaviourTest, SwitchesToTheCrusherInTheFrameThePlayerIsTooClose) {
    PlacePlayer(-6.0f);
    Frame();
    EXPECT_EQ(cam->GetCamState(), CamState::TransitionToStopper);
    EXPECT_EQ(cam->GetTransitionTimer(), 0.5f);
    // The crusher's z of -10 plus its offset of -3. The position is already final in the first
    // frame, and the timer is not used up on the way there.
    EXPECT_EQ(CameraPosition(), Vec3(2, 13.5f, -13));
    Frame();
    EXPECT_EQ(cam->GetCamState(), CamState::FollowingStopper);
    EXPECT_EQ(cam->GetTransitionTimer(), 0.5f);
    // Now the crusher alone moves the camera.
    crusher->GetTransform().SetPosition({0.0f, 1.5f, -8.0f});
    // 1 m ahead of the crusher is still too close, so the state holds. Following the player would
    // put the camera at -7 - 9 = -16 instead of -11.
    PlacePlayer(-7.0f);
    Frame();
    EXPECT_EQ(CameraPosition(), Vec3(2, 13.5f, -11));
}

TEST_F(CamBehaviourTest, BlendsBackToThePlayerOverTheTransitionTime) {
    SwitchToCrusher();
    // On the player: z = 20 - 9 = 11; on the crusher: z = -10 - 3 = -13.
    PlacePlayer(20.0f);
    // Four frames of 0.125 s use up the 0.5 s, each covering a quarter of the 24 m from -13 to 11,
    // which is 6 m. The timer reaches 0 in the fourth frame, but the state changes only in the
    // fifth.
    const std::vector<Step> steps = Frames(5);
    const std::vector<CamState> states{CamState::TransitionToTarget, CamState::TransitionToTarget,
                                       CamState::TransitionToTarget, CamState::TransitionToTarget,
                                       CamState::FollowingTarget};
    const std::vector<float> cameraZ{-7.0f, -1.0f, 5.0f, 11.0f, 11.0f};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].state, states[i]) << "frame " << i;
        EXPECT_FLOAT_EQ(steps[i].cameraZ, cameraZ[i]) << "frame " << i;
    }
    EXPECT_EQ(cam->GetTransitionTimer(), 0.0f);
}

TEST_F(CamBehaviourTest, ATimerBelowZeroHoldsTheCameraOnThePlayer) {
    SwitchToCrusher();
    PlacePlayer(20.0f);
    // Three frames of 0.2 s take the timer from 0.5 to -0.1. Without a bound the blend would be at
    // 1.2 of its way, 4.8 m past the player's view at z = 11.
    for (int i = 0; i < 3; ++i)
        Frame(0.2f);
    EXPECT_EQ(cam->GetCamState(), CamState::TransitionToTarget);
    EXPECT_LT(cam->GetTransitionTimer(), 0.0f);
    EXPECT_EQ(CameraPosition(), Vec3(2, 13.5f, 11));
    // The frame that ends the blend also sets the timer back to 0, so the overshoot is not carried
    // into a later one.
    Frame(0.2f);
    EXPECT_EQ(cam->GetCamState(), CamState::FollowingTarget);
    EXPECT_EQ(cam->GetTransitionTimer(), 0.0f);
}

TEST_F(CamBehaviourTest, ABlendBackRunsToItsEndEvenIfThePlayerFallsBack) {
    SwitchToCrusher();
    PlacePlayer(20.0f);
    Frame();
    // Back to 4 m ahead with one of the four blend frames done. The distance is not acted on until
    // the blend has ended and FollowingTarget has had a frame of its own.
    PlacePlayer(-6.0f);
    const std::vector<Step> steps = Frames(5);
    const std::vector<CamState> states{CamState::TransitionToTarget, CamState::TransitionToTarget,
                                       CamState::TransitionToTarget, CamState::FollowingTarget,
                                       CamState::TransitionToStopper};
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i].state, states[i]) << "frame " << i;
    // Fully on the player (z = -6 - 9), then at once on the crusher.
    EXPECT_FLOAT_EQ(steps[3].cameraZ, -15.0f);
    EXPECT_FLOAT_EQ(steps[4].cameraZ, -13.0f);
}

// The two offsets differ by the switch distance, -3 = -9 + 6, so both views meet when the player
// is exactly 6 m ahead: -4 - 9 = -10 - 3 = -13. This keeps the switch free of a jump at the limit.
TEST_F(CamBehaviourTest, ASwitchAtExactlyTheDistanceDoesNotMoveTheCamera) {
    PlacePlayer(-3.5f);
    Frame();
    ASSERT_EQ(cam->GetCamState(), CamState::FollowingTarget);
    PlacePlayer(-4.0f);
    // Taken before the frame, while the camera still follows the player, to compare with the view
    // on the crusher afterwards.
    const Vec3 onPlayer = cam->CalcFollowingTargetPosition();
    Frame();
    EXPECT_EQ(cam->GetCamState(), CamState::TransitionToStopper);
    EXPECT_EQ(CameraPosition(), onPlayer);
    EXPECT_EQ(CameraPosition(), Vec3(2, 13.5f, -13));
}

TEST_F(CamBehaviourTest, WithoutABlendTimeTheCameraJumpsBothWays) {
    cam->transitionTime = 0.0f;
    PlacePlayer(-6.0f);
    Frame();
    EXPECT_EQ(CameraPosition(), Vec3(2, 13.5f, -13));
    // One frame lets the switch to the crusher settle, and the next starts the way back.
    PlacePlayer(20.0f);
    Frame();
    Frame();
    EXPECT_EQ(cam->GetCamState(), CamState::TransitionToTarget);
    const Vec3 camera = CameraPosition();
    // With a transition time of 0 the blend's share would be 0 / 0, and a NaN position would spoil
    // the view. The camera has to land on the player instead.
    EXPECT_FALSE(std::isnan(camera.z));
    EXPECT_EQ(camera, Vec3(2, 13.5f, 11));
}

TEST_F(CamBehaviourTest, AMissingTargetIsNamedInTheErrorLog) {
    // The rig's TearDown fails a test that leaves errors in the log, so a test that provokes one
    // has to switch that check off.
    expectCleanLog = false;
    cam->stopTarget = nullptr;
    Frame();
    ASSERT_FALSE(Log::Errors().empty());
    EXPECT_NE(Log::Errors().front().find("CamBehaviour.stopTarget is not set"), std::string::npos)
        << Log::Errors().front();
}

}  // namespace
}  // namespace Halbrook::Testing
