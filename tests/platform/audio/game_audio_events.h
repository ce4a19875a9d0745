// The audio events and parameters the game posts and sets, in one list for every test. The
// sound bank's test checks the bank against it both ways: the bank has each of them, and every
// event of the bank is one of them.
#pragma once

#include <array>

namespace Halbrook::Testing {

// What the course's pieces post by themselves as the skater passes: the train's start and
// stop, the cannon's shot and the robotic arm's swing.
inline constexpr std::array<const char*, 5> kCourseHazardEvents = {
    "Play_Train", "Stop_Train", "Play_CanonLaunch", "Play_Robot_Arm_Start", "Play_Robot_Arm_Stop"};

inline constexpr std::array<const char*, 25> kGameAudioEvents = {
    "Play_GameplayMusic",  "Play_MenuMusic",
    "Stop_MenuMusic",      "Play_Death",
    "Play_UI_Click",       "Play_UI_Click_Pitched",
    "Play_Countdown",      "Mute_All",
    "Unmute_All",          "Play_Coin",
    "Play_Stamina_Low",    "Play_Swipe_Release",
    "Play_WallKick",       "Play_Train",
    "Stop_Train",          "Play_CanonLaunch",
    "Play_CanonExplosion", "Play_Robot_Arm_Start",
    "Play_Robot_Arm_Stop", "Pause_All",
    "Resume_All",          "Play_Crusher_Rumble",
    "Stop_Crusher_Rumble", "Pause_For_Ad",
    "Resume_After_Ad"};

inline constexpr std::array<const char*, 5> kGameAudioParameters = {
    "Skate_Speed", "Sound_Pitch", "Crusher_Distance", "Music_Intensity", "Music_Score"};

}  // namespace Halbrook::Testing
