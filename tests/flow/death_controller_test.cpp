#include "flow/death_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "death_test_rig.h"

namespace Halbrook::Flow {
namespace {

using DeathControllerTest = Testing::DeathTest;

struct OfferCase {
    const char* name;
    float storedHighScore;
    float scoreAtDeath;
    bool offered;
    const char* heading;
    const char* number;
};

class ReviveOfferTest : public DeathControllerTest,
                        public ::testing::WithParamInterface<OfferCase> {
  protected:
    ReviveOfferTest() { storedHighScore = GetParam().storedHighScore; }
};

TEST_P(ReviveOfferTest, OffersAReviveOnlyCloseEnoughToTheHighScore) {
    const OfferCase& c = GetParam();
    if (c.scoreAtDeath > 0.0f) RunTo(c.scoreAtDeath);
    Die();

    EXPECT_TRUE(death.screen->ActiveSelf());
    EXPECT_EQ(ReviveOffered(), c.offered);
    // A death that offers a revive is not counted towards interstitials.
    EXPECT_EQ(DeathsCounted(), c.offered ? 0 : 1);
    EXPECT_EQ(death.heading->text, c.heading);
    EXPECT_EQ(death.number->text, c.number);
    EXPECT_EQ(death.restartLabel->text, "Try Again");
}

INSTANTIATE_TEST_SUITE_P(
    Deaths, ReviveOfferTest,
    ::testing::Values(
        // 0 is at least 0.8 × 0: the very first death always offers one.
        OfferCase{"FirstRunEverWithoutMoving", 0.0f, 0.0f, true, "High Score Reached!", "0"},
        OfferCase{"FirstRunEver", 0.0f, 30.0f, true, "High Score Reached!", "30"},
        OfferCase{"JustBelowEightyPercent", 100.0f, 79.0f, false, "High score: ", "79"},
        OfferCase{"AtEightyPercent", 100.0f, 80.0f, true, "High score: ", "80"},
        OfferCase{"NewHighScore", 100.0f, 120.0f, true, "High Score Reached!", "120"},
        // The number is the whole-number score, halves to the even neighbour.
        OfferCase{"ExactHalf", 100.0f, 12.5f, false, "High score: ", "12"}),
    [](const auto& info) { return std::string(info.param.name); });

class NoRewardedVideoTest : public DeathControllerTest {
  protected:
    NoRewardedVideoTest() { adSettings.failureRate = 1.0f; }
};

TEST_F(NoRewardedVideoTest, WithoutALoadedVideoTheDeathCountsTowardsInterstitials) {
    ASSERT_FALSE(ads.adManager->IsRewardVideoAvailable());
    RunTo(40.0f);
    Die();
    EXPECT_FALSE(ReviveOffered());
    EXPECT_EQ(DeathsCounted(), 1);
}

TEST_F(DeathControllerTest, AGrantedReviveContinuesTheRunAndIsOfferedOncePerRun) {
    RunTo(50.0f);
    Die();
    ASSERT_TRUE(ReviveOffered());
    WatchRewardedVideo();
    EXPECT_EQ(death.restartLabel->text, "Revive!");
    EXPECT_FALSE(ReviveOffered());

    Click("RestartButton");
    ASSERT_GT(FramesUntilScreenGoes(40), 0);
    // The run goes on where it ended: course, score and place kept, crusher just behind.
    EXPECT_EQ(gameManager->gameState, GameState::Start);
    EXPECT_EQ(scoreCalculator->GetScore(), 50);
    EXPECT_EQ(playerObject->GetTransform().Position(), (Vec3{0.0f, kPlayerStart.y, 50.0f}));
    EXPECT_EQ(CrusherPosition(), (Vec3{0.0f, kCrusherStart.y, 45.0f}));
    EXPECT_FALSE(movementUI->ActiveSelf());
    EXPECT_TRUE(touchInput->detectingInput);

    // Dying again in the same run, past the high score, offers no second revive.
    RunTo(200.0f);
    EXPECT_EQ(gameManager->gameState, GameState::Running);
    EXPECT_EQ(scoreCalculator->GetScore(), 200);
    Die();
    EXPECT_FALSE(ReviveOffered());
    EXPECT_EQ(DeathsCounted(), 1);
    EXPECT_EQ(death.heading->text, "High Score Reached!");

    // A plain restart is a new run: everything starts afresh and the offer can come again.
    Click("RestartButton");
    ASSERT_GT(FramesUntilScreenGoes(40), 0);
    EXPECT_EQ(gameManager->gameState, GameState::Start);
    EXPECT_EQ(scoreCalculator->GetScore(), 0);
    EXPECT_EQ(playerObject->GetTransform().Position(), kPlayerStart);
    EXPECT_EQ(CrusherPosition(), kCrusherStart);
    EXPECT_TRUE(movementUI->ActiveSelf());
    RunTo(180.0f);
    Die();
    EXPECT_TRUE(ReviveOffered());
}

TEST_F(DeathControllerTest, AVideoClosedBeforeItsEndGrantsNothing) {
    RunTo(50.0f);
    Die();
    const std::size_t loadsBefore = ads.network->Loads().size();
    Click("ReviveButton");
    ASSERT_TRUE(ads.network->IsShowing());
    Click("CloseButton");
    // The service reports the close with its next delivery.
    Frame();

    EXPECT_FALSE(ads.network->IsShowing());
    EXPECT_EQ(death.restartLabel->text, "Try Again");
    EXPECT_FALSE(ReviveOffered());
    // The next video is asked for all the same.
    EXPECT_EQ(ads.network->Loads().size(), loadsBefore + 1);

    Click("RestartButton");
    ASSERT_GT(FramesUntilScreenGoes(40), 0);
    EXPECT_EQ(scoreCalculator->GetScore(), 0);
    EXPECT_EQ(playerObject->GetTransform().Position(), kPlayerStart);
    EXPECT_TRUE(movementUI->ActiveSelf());
}

TEST_F(DeathControllerTest, RestartWithTheOfferStillUpIsAPlainRestart) {
    RunTo(60.0f);
    Die();
    ASSERT_TRUE(ReviveOffered());
    Click("RestartButton");
    ASSERT_GT(FramesUntilScreenGoes(40), 0);
    EXPECT_EQ(scoreCalculator->GetScore(), 0);
    EXPECT_EQ(CrusherPosition(), kCrusherStart);
    EXPECT_FALSE(ads.network->IsShowing());
}

TEST_F(DeathControllerTest, ARewardDuringTheCountdownOfARestartGrantsNoRevive) {
    RunTo(60.0f);
    Die();
    ASSERT_TRUE(ReviveOffered());
    Click("RestartButton");
    // The offer goes with the options: a press during the countdown shows no video.
    EXPECT_FALSE(ReviveOffered());
    EXPECT_FALSE(death.revivePrompt->ActiveInHierarchy());
    // Nor does a reward that reaches the controller then turn anything into a revive.
    deathController->RevivalApproved();
    EXPECT_EQ(death.restartLabel->text, "Try Again");
    ASSERT_GT(FramesUntilScreenGoes(40), 0);
    EXPECT_EQ(scoreCalculator->GetScore(), 0);
    EXPECT_EQ(CrusherPosition(), kCrusherStart);

    // The next death's "Try Again" is a plain restart as well, and the offer can come again.
    RunTo(70.0f);
    Die();
    EXPECT_TRUE(ReviveOffered());
    EXPECT_EQ(death.restartLabel->text, "Try Again");
    Click("RestartButton");
    ASSERT_GT(FramesUntilScreenGoes(40), 0);
    EXPECT_EQ(scoreCalculator->GetScore(), 0);
    EXPECT_EQ(playerObject->GetTransform().Position(), kPlayerStart);
}

struct PostedEvent {
    std::string name;
    const GameObject* source;
    bool operator==(const PostedEvent&) const = default;
};

std::vector<PostedEvent> Posted(const RecordingAudio& audio) {
    std::vector<PostedEvent> posted;
    for (const AudioCall& call : audio.PostedEvents())
        posted.push_back({call.name, call.source});
    return posted;
}

TEST_F(DeathControllerTest, DeathTheVideoAndRestartPostTheirSounds) {
    RunTo(50.0f);
    audio.Clear();
    Die();
    const GameObject* ui = &death.sounds->GetGameObject();
    const GameObject* ads = &this->ads.adManager->GetGameObject();
    EXPECT_EQ(Posted(audio), (std::vector<PostedEvent>{{"Play_Death", listener}}));

    WatchRewardedVideo();
    Click("RestartButton");
    const std::vector<PostedEvent> beforeTheEnd = Posted(audio);
    ASSERT_GT(FramesUntilScreenGoes(40), 0);
    EXPECT_EQ(beforeTheEnd, (std::vector<PostedEvent>{{"Play_Death", listener},
                                                      {"Play_UI_Click_Pitched", ui},
                                                      {"Pause_For_Ad", ads},
                                                      {"Resume_After_Ad", ads},
                                                      {"Play_UI_Click", ui},
                                                      {"Play_Countdown", ui}}));
    EXPECT_EQ(Posted(audio).back(), (PostedEvent{"Play_GameplayMusic", listener}));
    EXPECT_EQ(Posted(audio).size(), beforeTheEnd.size() + 1);
}

TEST_F(DeathControllerTest, QuitLeavesForTheMainMenu) {
    RunTo(30.0f);
    Die();
    audio.Clear();
    Click("QuitButton");
    EXPECT_EQ(engine.ActiveScene()->Index(), 0);
    EXPECT_EQ(audio.PostedEventNames(), (std::vector<std::string>{"Play_UI_Click"}));
    EXPECT_EQ(audio.StopAllCount(), 1);
    // The ad manager lives on, and no longer reaches the controller of the scene that went.
    ASSERT_NE(AdManager::instance, nullptr);
    deathController.reset();
    EXPECT_EQ(AdManager::instance->RewardListeners().Count(), 0u);
}

}  // namespace
}  // namespace Halbrook::Flow
