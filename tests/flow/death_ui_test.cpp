/*
 * Plays the death screen through real engine frames and checks what the player sees: the countdown
 * after a restart press, the labels and panels of a new death, the best score and its celebration.
 * The tests on the shared rig follow one path: RunTo sets the score, Die ends the run and raises
 * the screen, Click presses a button by object name, and further frames move the countdown on. The
 * two wiring tests build a bare DeathUI by hand instead, to check how it ties itself to its
 * buttons and lets go of them.
 */
#include "flow/death_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "death_test_rig.h"
#include "platform/core/log.h"

namespace Halbrook::Flow {
namespace {

using DeathUITest = Testing::DeathTest;

struct CountdownCase {
    const char* name;
    float frameTime;
    // Frames after the press: the first one at which the frame times add up to more than 3 s.
    int endFrame;
};

// Each case plays the same 3 s countdown at another frame rate, so the end must depend on the time
// passed and not on a number of frames.
class DeathUICountdownTest : public DeathUITest,
                             public ::testing::WithParamInterface<CountdownCase> {};

TEST_P(DeathUICountdownTest, EndsOnTheFirstFrameBeyondTheCountdownTime) {
    RunTo(50.0f);
    Die();
    // The frame of the press does not count: its time passed before the press.
    Click("RestartButton");
    EXPECT_FALSE(death.options->ActiveSelf());
    EXPECT_TRUE(death.getReady->ActiveSelf());

    // At 0.25 s this loop runs 12 frames, 12 * 0.25 = 3.0 s exactly, and the panel must still be
    // up. The 13th frame, after the loop, brings 3.25 s and ends the countdown.
    for (int frame = 1; frame < GetParam().endFrame; ++frame) {
        engine.Frame(GetParam().frameTime);
        ASSERT_TRUE(death.getReady->ActiveSelf()) << "frame " << frame;
    }
    // The level waits for the countdown.
    EXPECT_EQ(death.countdown->text, "Go!");
    EXPECT_EQ(scoreCalculator->GetScore(), 50);
    EXPECT_EQ(gameManager->gameState, GameState::Stopped);

    engine.Frame(GetParam().frameTime);
    EXPECT_FALSE(death.screen->ActiveSelf());
    EXPECT_FALSE(death.getReady->ActiveSelf());
    EXPECT_TRUE(death.options->ActiveSelf());
    EXPECT_EQ(scoreCalculator->GetScore(), 0);
    EXPECT_EQ(gameManager->gameState, GameState::Start);
}

// Frame times that add up exactly, so that exactly 3 s has not yet run out.
INSTANTIATE_TEST_SUITE_P(FrameTimes, DeathUICountdownTest,
                         ::testing::Values(CountdownCase{"QuarterSecond", 0.25f, 13},
                                           CountdownCase{"EighthSecond", 0.125f, 25},
                                           CountdownCase{"SixteenthSecond", 0.0625f, 49}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeathUITest, TheCountdownStandsStillWhileTheGameTimeDoes) {
    Die();
    Click("RestartButton");
    for (int i = 0; i < 6; ++i)
        engine.Frame(0.25f);
    // Six frames have used up 1.5 s. At time scale 0 the next 60 frames, 15 s of frame time, must
    // add nothing, so the helper gives up with -1.
    engine.GetTime().timeScale = 0.0f;
    EXPECT_EQ(FramesUntilScreenGoes(60, 0.25f), -1);
    engine.GetTime().timeScale = 1.0f;
    // 1.5 s are left: six more frames reach exactly 3.0 s, which is not yet beyond it, and the
    // seventh ends the countdown.
    EXPECT_EQ(FramesUntilScreenGoes(60, 0.25f), 7);
}

TEST_F(DeathUITest, ANewDeathShowsTheOptionsAgainWithThePlainLabel) {
    RunTo(50.0f);
    Die();
    WatchRewardedVideo();
    ASSERT_EQ(death.restartLabel->text, "Revive!");
    Click("RestartButton");
    // The 3 s countdown takes about 31 frames of 0.1 s, so a limit of 40 leaves some room.
    ASSERT_GT(FramesUntilScreenGoes(40), 0);
    RunTo(60.0f);
    Die();
    EXPECT_TRUE(death.options->ActiveSelf());
    EXPECT_FALSE(death.getReady->ActiveSelf());
    EXPECT_FALSE(ReviveOffered());
    EXPECT_EQ(death.restartLabel->text, "Try Again");
    EXPECT_EQ(death.number->text, "60");
}

struct BestCase {
    const char* name;
    float runTo;
    bool celebrated;
    const char* best;
};

// A stored best of 100.
class DeathUIBestTest : public DeathUITest, public ::testing::WithParamInterface<BestCase> {
  protected:
    void SetUp() override {
        // Has to come before the base SetUp, which writes this value to the prefs and then builds
        // the score calculator on them.
        storedHighScore = 100.0f;
        DeathUITest::SetUp();
    }
};

TEST_P(DeathUIBestTest, ShowsTheBestBesideTheHeadingAndCelebratesANewOne) {
    RunTo(GetParam().runTo);
    Die();
    EXPECT_EQ(death.celebration->ActiveSelf(), GetParam().celebrated);
    EXPECT_EQ(death.best->text, GetParam().best);
}

// An equalled best counts as a new one: 100 against a stored 100 celebrates, while 50 does not and
// leaves the label at 100.
INSTANTIATE_TEST_SUITE_P(Runs, DeathUIBestTest,
                         ::testing::Values(BestCase{"Beaten", 120.0f, true, "Best: 120"},
                                           BestCase{"Equalled", 100.0f, true, "Best: 100"},
                                           BestCase{"Short", 50.0f, false, "Best: 100"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The stored best is 0 here, so a score of 0 equals it. The heading still announces a high score,
// but the celebration stays hidden.
TEST_F(DeathUITest, NothingToCelebrateAtAScoreOfNothing) {
    Die();
    EXPECT_EQ(death.heading->text, "High Score Reached!");
    EXPECT_FALSE(death.celebration->ActiveSelf());
}

TEST_F(DeathUITest, TheCountdownBarFillsWhileTheLabelKeepsItsText) {
    Die();
    Click("RestartButton");
    EXPECT_FLOAT_EQ(death.countdownBar->Value(), 0.0f);
    for (int i = 0; i < 6; ++i)
        engine.Frame(0.25f);
    // 6 * 0.25 = 1.5 s of the 3 s have passed, so the bar stands at one half.
    EXPECT_FLOAT_EQ(death.countdownBar->Value(), 0.5f);
    EXPECT_EQ(death.countdown->text, "Go!");
}

class DeathUIWiringTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::Clear();
        engine.RegisterScene(1, [](Scene&) {});
        engine.LoadScene(1);
    }

    RecordingAudio audio;
    Engine engine{EngineServices{&audio, nullptr, nullptr}};
};

TEST_F(DeathUIWiringTest, AButtonOutlivingTheScreenNoLongerReachesIt) {
    Scene& scene = *engine.ActiveScene();
    auto* restart = scene.CreateObject("RestartButton").AddComponent<Button>();
    GameObject& screen = scene.CreateObject("Death");
    // Kept inactive until its references are set, because the screen checks and connects its
    // buttons when it wakes.
    screen.SetActive(false);
    auto* ui = screen.AddComponent<DeathUI>();
    ui->uiSFX = screen.AddComponent<UISFX>();
    ui->restartButton = restart;
    ui->quitButton = scene.CreateObject("QuitButton").AddComponent<Button>();
    ui->reviveButton = scene.CreateObject("ReviveButton").AddComponent<Button>();
    screen.SetActive(true);

    // The buttons are separate objects and not children of the screen, so `restart` outlives it.
    scene.Destroy(screen);
    engine.Frame(0.1f);
    // The button itself still takes the press. An empty audio record and log show that nothing of
    // the destroyed screen answered.
    EXPECT_TRUE(restart->Click());
    EXPECT_TRUE(audio.PostedEvents().empty());
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(DeathUIWiringTest, AnUnboundButtonIsNamed) {
    GameObject& screen = engine.ActiveScene()->CreateObject("Death");
    screen.SetActive(false);
    auto* ui = screen.AddComponent<DeathUI>();
    ui->restartButton = engine.ActiveScene()->CreateObject("RestartButton").AddComponent<Button>();
    ui->reviveButton = engine.ActiveScene()->CreateObject("ReviveButton").AddComponent<Button>();
    screen.SetActive(true);

    // The sound component and the panels are unset too, yet one error is expected, and it names
    // the missing button.
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors().front().find("DeathUI.quitButton is not set"), std::string::npos);
    Log::Clear();
}

}  // namespace
}  // namespace Halbrook::Flow
