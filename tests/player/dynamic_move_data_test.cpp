/*
 * Checks how a per-frame sample turns the player's velocity and position into change
 * notifications. Tests set the body or the transform directly, run Frame(), then compare what two
 * listeners recorded with the values stored in moveData. Those stored values are the base of the
 * next comparison, so they decide what counts as movement. Time is frozen where a test needs the
 * values set by hand to reach the sample unchanged by physics.
 */
#include "player/dynamic_move_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/player_rig.h"

namespace Halbrook::Testing {
namespace {

class DynamicMoveDataTest : public PlayerRigTest {
  protected:
    void SetUp() override {
        PlayerRigTest::SetUp();
        // The subscription order is the call order, so the journals below list first ahead of
        // second for each event.
        moveEvents->Subscribe(first);
        moveEvents->Subscribe(second);
    }

    Transform& PlayerTransform() { return controller->GetGameObject().GetTransform(); }

    // Both listeners write to the one journal under their own names, which makes the order of
    // calls across listeners comparable.
    RecordingListener first{journal, "first"};
    RecordingListener second{journal, "second"};
};

// Time runs here, so a resting body must also not jitter past the threshold while physics steps
// it.
TEST_F(DynamicMoveDataTest, ABodyAtRestSendsNothingFrameAfterFrame) {
    for (int frame = 0; frame < 30; ++frame)
        Frame();
    EXPECT_TRUE(journal.empty());
}

// The change rule: a difference whose squared length is below 1e-10 is no change.
struct ChangeCase {
    const char* name;
    Vec3 offset;
    bool reported;
};

class DynamicMoveDataChangeTest : public DynamicMoveDataTest,
                                  public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(DynamicMoveDataChangeTest, ReportsAVelocityOnlyFromTheThresholdOn) {
    FreezeTime();
    // The offset is added to the stored velocity because the sampler compares against that, so the
    // difference it sees is the case's offset.
    const Vec3 before = moveData->currentVelocity;
    body->SetVelocity(before + GetParam().offset);
    Frame();
    EXPECT_EQ(first.velocities.size(), GetParam().reported ? 1u : 0u);
    if (GetParam().reported) {
        ExpectExactly(moveData->currentVelocity, before + GetParam().offset);
        ExpectExactly(first.velocities.at(0), before + GetParam().offset);
    } else {
        ExpectExactly(moveData->currentVelocity, before);  // an unreported value is not stored
    }
    // Velocity and position are judged separately: a change in one must not report the other.
    EXPECT_TRUE(first.positions.empty());
}

TEST_P(DynamicMoveDataChangeTest, ReportsAPositionOnlyFromTheThresholdOn) {
    FreezeTime();
    PlayerTransform().SetPosition(startPosition + GetParam().offset);
    Frame();
    EXPECT_EQ(first.positions.size(), GetParam().reported ? 1u : 0u);
    ExpectExactly(moveData->currentPosition,
                  GetParam().reported ? startPosition + GetParam().offset : startPosition);
    EXPECT_TRUE(first.velocities.empty());
}

// The limit applies to the whole vector, not to each axis. (6e-6, 0, 7e-6) has squared length
// 3.6e-11 + 4.9e-11 = 8.5e-11 and stays silent; with 9e-6 on z it is 1.17e-10 and is reported.
INSTANTIATE_TEST_SUITE_P(
    Threshold, DynamicMoveDataChangeTest,
    ::testing::Values(ChangeCase{"Nothing", {0.0f, 0.0f, 0.0f}, false},
                      ChangeCase{"JustBelow", {0.0f, 0.0f, 9.0e-6f}, false},
                      ChangeCase{"JustAbove", {0.0f, 0.0f, 1.1e-5f}, true},
                      ChangeCase{"SpreadOverAxesBelow", {6.0e-6f, 0.0f, 7.0e-6f}, false},
                      ChangeCase{"SpreadOverAxesAbove", {6.0e-6f, 0.0f, 9.0e-6f}, true}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return info.param.name; });

TEST_F(DynamicMoveDataTest, ASlowDriftIsReportedOnceItsTotalReachesTheThreshold) {
    FreezeTime();
    const float step = 6.0e-6f;  // each step alone is below the threshold, two are above it
    std::vector<std::size_t> reportsAfterFrame;
    for (int frame = 1; frame <= 4; ++frame) {
        // Frame 1 differs from the stored 0 by 6e-6 and is dropped without being stored. Frame 2
        // differs by 1.2e-5, so it is reported and stored; frames 3 and 4 repeat the pattern from
        // there.
        body->SetVelocity({0.0f, 0.0f, step * static_cast<float>(frame)});
        Frame();
        reportsAfterFrame.push_back(first.velocities.size());
    }
    // An assertion, because the lines below index two reports.
    ASSERT_EQ(reportsAfterFrame, (std::vector<std::size_t>{0, 1, 1, 2}));
    EXPECT_FLOAT_EQ(first.velocities[0].z, 2.0f * step);
    EXPECT_FLOAT_EQ(first.velocities[1].z, 4.0f * step);
}

TEST_F(DynamicMoveDataTest, VelocityIsReportedToEveryListenerBeforeAnyPosition) {
    FreezeTime();
    body->SetVelocity({0.0f, 0.0f, 4.0f});
    PlayerTransform().SetPosition({1.0f, 0.5f, 2.0f});
    Frame();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"first.OnVelocityChanged", "second.OnVelocityChanged",
                                        "first.OnPositionChanged", "second.OnPositionChanged"}));
    EXPECT_EQ(second.velocities.at(0), Vec3(0.0f, 0.0f, 4.0f));
    EXPECT_EQ(second.positions.at(0), Vec3(1.0f, 0.5f, 2.0f));
    EXPECT_EQ(moveData->currentVelocity, Vec3(0.0f, 0.0f, 4.0f));
    EXPECT_EQ(moveData->currentPosition, Vec3(1.0f, 0.5f, 2.0f));
}

TEST_F(DynamicMoveDataTest, AGlidingBodyReportsItsVelocityOnceAndItsPositionAsItMoves) {
    body->SetVelocity({0.0f, 0.0f, 5.0f});
    for (int frame = 0; frame < 60; ++frame)
        Frame();
    // A single report also shows that the body keeps its speed: a loss beyond the threshold would
    // be sent as another change.
    ASSERT_EQ(first.velocities.size(), 1u);
    EXPECT_EQ(first.velocities[0], Vec3(0.0f, 0.0f, 5.0f));
    // The exact number of position reports is left open; what counts is that each lies further
    // along z than the one before.
    ASSERT_GT(first.positions.size(), 10u);
    for (std::size_t i = 1; i < first.positions.size(); ++i) {
        EXPECT_GT(first.positions[i].z, first.positions[i - 1].z);
    }
    EXPECT_EQ(moveData->currentPosition, PlayerTransform().Position());
}

TEST_F(DynamicMoveDataTest, ALevelResetIsNeverSeenAsMovement) {
    FreezeTime();
    body->SetVelocity({1.0f, 0.0f, 8.0f});
    PlayerTransform().SetPosition({3.0f, 0.5f, 40.0f});
    // Samples the moved state into moveData, so that the reset has stored values to put back.
    Frame();
    journal.clear();
    moveData->currentStamina = 42.0f;

    controller->ResetPlayer();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(body->Velocity(), Vec3::Zero());
    EXPECT_EQ(PlayerTransform().Position(), startPosition);
    EXPECT_EQ(moveData->currentVelocity, Vec3::Zero());
    EXPECT_EQ(moveData->currentPosition, startPosition);
    EXPECT_EQ(moveData->currentStamina, 42.0f) << "the stamina belongs to the fling calculator";

    // The reset has to return body, transform and stored values together. If the stored ones
    // stayed behind, this frame would report the jump back to the start.
    Frame();
    EXPECT_TRUE(journal.empty()) << "the first sample compares against the reset state";
}

TEST_F(DynamicMoveDataTest, AReviveStopsThePlayerWhereItIs) {
    FreezeTime();
    const Vec3 where{2.0f, 0.5f, 30.0f};
    body->SetVelocity({0.0f, 0.0f, 8.0f});
    PlayerTransform().SetPosition(where);
    Frame();
    journal.clear();

    moveData->RevivePlayer();
    // Had the revive stopped only the body, this sample would find a change from 8 to 0 and send
    // it.
    Frame();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(body->Velocity(), Vec3::Zero());
    EXPECT_EQ(PlayerTransform().Position(), where);
    EXPECT_EQ(moveData->currentPosition, where);
}

TEST_F(DynamicMoveDataTest, AMissingPlayerBodyIsAnErrorNamingTheField) {
    moveData->physicsController = nullptr;
    // Drops earlier messages so that the count below covers this one frame.
    Log::Clear();
    Frame();
    const std::vector<std::string> errors = Log::Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("DynamicMoveData.physicsController is not set"), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find("Movement"), std::string::npos) << "names the object: " << errors[0];
}

}  // namespace
}  // namespace Halbrook::Testing
