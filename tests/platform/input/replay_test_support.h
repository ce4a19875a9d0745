// Helpers for the replay tests: scripts from text, and exact comparison of input states.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/input/input_state.h"
#include "platform/input/replay_script.h"

namespace Halbrook::Testing {

inline ReplayScript ParseReplay(const std::string& text, const std::string& name = "replay.txt") {
    std::istringstream in(text);
    return ReplayScript::Parse(in, name);
}

inline bool SameBits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

// Every field of the two states, numbers bit for bit.
inline ::testing::AssertionResult SameInput(const InputState& a, const InputState& b) {
    auto differ = [](const char* what) {
        return ::testing::AssertionFailure() << what << " differ";
    };
    if (a.touches.size() != b.touches.size()) return differ("touch counts");
    for (std::size_t i = 0; i < a.touches.size(); ++i) {
        if (a.touches[i].phase != b.touches[i].phase ||
            !SameBits(a.touches[i].position.x, b.touches[i].position.x) ||
            !SameBits(a.touches[i].position.y, b.touches[i].position.y))
            return differ("touches");
    }
    if (a.mouseDown != b.mouseDown || a.mouseHeld != b.mouseHeld || a.mouseUp != b.mouseUp)
        return differ("mouse buttons");
    if (!SameBits(a.mousePosition.x, b.mousePosition.x) ||
        !SameBits(a.mousePosition.y, b.mousePosition.y))
        return differ("mouse positions");
    if (!SameBits(a.acceleration.x, b.acceleration.x) ||
        !SameBits(a.acceleration.y, b.acceleration.y) ||
        !SameBits(a.acceleration.z, b.acceleration.z))
        return differ("accelerations");
    if (a.backPressed != b.backPressed) return differ("back buttons");
    if (a.focusLost != b.focusLost) return differ("focus losses");
    if (a.touchScreen != b.touchScreen) return differ("devices");
    if (a.clicks != b.clicks) return differ("clicks");
    if (a.textEntries.size() != b.textEntries.size()) return differ("text entry counts");
    for (std::size_t i = 0; i < a.textEntries.size(); ++i) {
        if (a.textEntries[i].objectName != b.textEntries[i].objectName ||
            a.textEntries[i].text != b.textEntries[i].text)
            return differ("text entries");
    }
    if (a.screenWidth != b.screenWidth || a.screenHeight != b.screenHeight)
        return differ("screen sizes");
    return ::testing::AssertionSuccess();
}

}  // namespace Halbrook::Testing
