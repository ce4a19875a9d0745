// The parts of the gameplay scene around a run that the run flow reaches: the death screen
// laid out as the gameplay scene has it, the real ad manager on the local test ad network, and
// the main camera with the listener child that carries the run's music and death sound.
#pragma once

#include <string>

#include "ads/ad_manager.h"
#include "flow/death_ui.h"
#include "flow/uisfx.h"
#include "platform/ads/test_ad_network.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Halbrook::Flow::Testing {

struct DeathScreenParts {
    DeathUI* deathUI = nullptr;
    UISFX* sounds = nullptr;
    GameObject* screen = nullptr;
    GameObject* options = nullptr;
    GameObject* revivePrompt = nullptr;
    GameObject* getReady = nullptr;
    Text* heading = nullptr;
    Text* number = nullptr;
    Text* restartLabel = nullptr;
    Text* countdown = nullptr;
    Text* best = nullptr;
    GameObject* celebration = nullptr;
    Slider* countdownBar = nullptr;
};

// The screen's object wakes only once every reference is set, as the scene loader does it.
inline DeathScreenParts BuildDeathScreen(Scene& scene) {
    DeathScreenParts parts;
    GameObject& root = scene.CreateObject("Death");
    root.SetActive(false);
    parts.sounds = root.AddComponent<UISFX>();
    parts.screen = &scene.CreateObject("DeathScreen", &root);
    parts.screen->SetActive(false);
    parts.heading = scene.CreateObject("ScoreHeading", parts.screen).AddComponent<Text>();
    parts.number = scene.CreateObject("ScoreNumber", parts.screen).AddComponent<Text>();
    parts.options = &scene.CreateObject("Options", parts.screen);
    GameObject& restart = scene.CreateObject("RestartButton", parts.options);
    parts.restartLabel = scene.CreateObject("Label", &restart).AddComponent<Text>();
    GameObject& quit = scene.CreateObject("QuitButton", parts.options);
    parts.revivePrompt = &scene.CreateObject("ReviveButton", parts.screen);
    parts.getReady = &scene.CreateObject("GetReady", parts.screen);
    parts.countdown = scene.CreateObject("Countdown", parts.getReady).AddComponent<Text>();
    parts.countdownBar = scene.CreateObject("CountdownBar", parts.getReady).AddComponent<Slider>();
    parts.best = scene.CreateObject("BestScore", parts.screen).AddComponent<Text>();
    parts.celebration = &scene.CreateObject("NewBest", parts.screen);
    parts.celebration->SetActive(false);
    // The buttons come first, so that in each frame a click is handled before the screen's
    // own update: the countdown must not count the frame of the press either way.
    auto* restartButton = restart.AddComponent<Button>();
    auto* quitButton = quit.AddComponent<Button>();
    auto* reviveButton = parts.revivePrompt->AddComponent<Button>();

    DeathUI& ui = *root.AddComponent<DeathUI>();
    ui.deathScreen = parts.screen;
    ui.deathOptionsPanel = parts.options;
    ui.revivalPrompt = parts.revivePrompt;
    ui.getReadyPanel = parts.getReady;
    ui.scoreText = parts.heading;
    ui.scoreNumberText = parts.number;
    ui.restartButtonText = parts.restartLabel;
    ui.countdownTimer = parts.countdown;
    ui.uiSFX = parts.sounds;
    ui.restartButton = restartButton;
    ui.quitButton = quitButton;
    ui.reviveButton = reviveButton;
    ui.bestScoreText = parts.best;
    ui.newBestCelebration = parts.celebration;
    ui.countdownBar = parts.countdownBar;
    parts.deathUI = &ui;
    root.SetActive(true);
    return parts;
}

struct AdSettings {
    float failureRate = 0.0f;
    // Seconds a rewarded video plays before it grants its reward.
    float rewardedVideoLength = 1.0f;
};

struct AdParts {
    AdManager* adManager = nullptr;
    TestAdNetwork* network = nullptr;
};

inline AdParts BuildAds(Scene& scene, AdSettings settings) {
    GameObject& root = scene.CreateObject("Ads");
    root.SetActive(false);
    GameObject& adScreen = scene.CreateObject("AdScreen", &root);
    auto* network = root.AddComponent<TestAdNetwork>();
    network->failureRate = settings.failureRate;
    network->rewardedVideoLength = settings.rewardedVideoLength;
    network->adScreen = &adScreen;
    network->adText = scene.CreateObject("AdText", &adScreen).AddComponent<Text>();
    network->closeButton = scene.CreateObject("CloseButton", &adScreen).AddComponent<Button>();
    auto* adManager = root.AddComponent<AdManager>();
    adManager->appID = "halbrook-test-app";
    adManager->testRewardAdUnitID = "test-rewarded";
    adManager->testInterstitialAdUnitID = "test-interstitial";
    adManager->testDeviceID = "test-device";
    adManager->adService = network;
    root.SetActive(true);
    return {adManager, network};
}

// The main camera and the child that carries the run's music and death sound.
inline GameObject& BuildListener(Scene& scene) {
    GameObject& camera = scene.CreateObject("MainCamera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Camera>();
    return scene.CreateObject("Listener", &camera);
}

}  // namespace Halbrook::Flow::Testing
