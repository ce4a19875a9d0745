#include "platform/input/replay_event.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <ostream>

namespace Halbrook {
namespace {

// Indexed by the enum's value, so the order must follow TouchPhase; a phase inserted in the enum
// needs its word at the same place here.
constexpr std::array<const char*, 5> kTouchPhaseNames = {"began", "moved", "stationary", "ended",
                                                         "cancelled"};
constexpr std::array<const char*, 3> kMouseActionNames = {"down", "held", "up"};
// Indexed by whether the device is a touch screen.
constexpr std::array<const char*, 2> kDeviceNames = {"desktop", "touch"};

// Plain == would call +0 and -0 equal and a NaN different from itself; comparing bits avoids both.
bool SameBits(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

bool SameBits(Vec2 a, Vec2 b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y);
}

bool SameBits(Vec3 a, Vec3 b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

// Matches the whole word, case included, and gives back its index as the enum; an unknown word
// gives nullopt.
template <class Enum, std::size_t N>
std::optional<Enum> FindName(const std::array<const char*, N>& names, std::string_view name) {
    for (std::size_t index = 0; index < N; ++index) {
        if (name == names[index]) return static_cast<Enum>(index);
    }
    return std::nullopt;
}

void AppendNumber(std::string& line, float value) {
    char text[32];
    // Without a format or precision, to_chars writes the shortest text that reads back to the same
    // float, whatever the locale: 0.1f gives "0.1". It adds no terminator, so result.ptr marks the
    // end.
    const auto result = std::to_chars(text, text + sizeof text, value);
    line += ' ';
    line.append(text, result.ptr);
}

}  // namespace

bool ReplayEvent::operator==(const ReplayEvent& other) const {
    if (frame != other.frame || kind != other.kind) return false;
    switch (kind) {
        case ReplayEventKind::Touch:
            return touchPhase == other.touchPhase && SameBits(position, other.position);
        case ReplayEventKind::Mouse:
            return mouseAction == other.mouseAction && SameBits(position, other.position);
        case ReplayEventKind::Tilt:
            return SameBits(acceleration, other.acceleration);
        case ReplayEventKind::Click:
            return objectName == other.objectName;
        case ReplayEventKind::Text:
            return objectName == other.objectName && text == other.text;
        case ReplayEventKind::Back:
        case ReplayEventKind::Focus:
            return true;
        case ReplayEventKind::Time:
            return SameBits(seconds, other.seconds);
        case ReplayEventKind::Device:
            return touchScreen == other.touchScreen;
        case ReplayEventKind::Screen:
            return screen.width == other.screen.width && screen.height == other.screen.height &&
                   SameBits(screen.safeArea.left, other.screen.safeArea.left) &&
                   SameBits(screen.safeArea.top, other.screen.safeArea.top) &&
                   SameBits(screen.safeArea.right, other.screen.safeArea.right) &&
                   SameBits(screen.safeArea.bottom, other.screen.safeArea.bottom);
    }
    return false;
}

const char* TouchPhaseName(TouchPhase phase) {
    // The phase must be one of the declared values, as it indexes the table directly.
    return kTouchPhaseNames[static_cast<std::size_t>(phase)];
}

std::optional<TouchPhase> ParseTouchPhase(std::string_view name) {
    return FindName<TouchPhase>(kTouchPhaseNames, name);
}

const char* MouseActionName(MouseAction action) {
    return kMouseActionNames[static_cast<std::size_t>(action)];
}

std::optional<MouseAction> ParseMouseAction(std::string_view name) {
    return FindName<MouseAction>(kMouseActionNames, name);
}

const char* DeviceName(bool touchScreen) {
    return kDeviceNames[touchScreen ? 1 : 0];
}

std::optional<bool> ParseDevice(std::string_view name) {
    // Index 0 is the desktop and 1 the touch screen. A recognised "desktop" therefore comes back
    // as an optional holding false, so callers must test for a value before reading it.
    const std::optional<int> index = FindName<int>(kDeviceNames, name);
    if (!index) return std::nullopt;
    return *index == 1;
}

std::string FormatReplayEvent(const ReplayEvent& event) {
    std::string line = std::to_string(event.frame);
    switch (event.kind) {
        case ReplayEventKind::Touch:
            line += " touch ";
            line += TouchPhaseName(event.touchPhase);
            AppendNumber(line, event.position.x);
            AppendNumber(line, event.position.y);
            break;
        case ReplayEventKind::Mouse:
            line += " mouse ";
            line += MouseActionName(event.mouseAction);
            AppendNumber(line, event.position.x);
            AppendNumber(line, event.position.y);
            break;
        case ReplayEventKind::Tilt:
            line += " tilt";
            AppendNumber(line, event.acceleration.x);
            // The short form reads back as +0 for both; anything else needs all three.
            if (!SameBits(event.acceleration.y, 0.0f) || !SameBits(event.acceleration.z, 0.0f)) {
                AppendNumber(line, event.acceleration.y);
                AppendNumber(line, event.acceleration.z);
            }
            break;
        case ReplayEventKind::Click:
            line += " click " + event.objectName;
            break;
        case ReplayEventKind::Back:
            line += " back";
            break;
        case ReplayEventKind::Text:
            line += " text " + event.objectName + " " + event.text;
            break;
        case ReplayEventKind::Time:
            line += " time";
            AppendNumber(line, event.seconds);
            break;
        case ReplayEventKind::Focus:
            line += " focus lost";
            break;
        case ReplayEventKind::Device:
            line += " device ";
            line += DeviceName(event.touchScreen);
            break;
        case ReplayEventKind::Screen: {
            line += " screen " + std::to_string(event.screen.width) + " " +
                    std::to_string(event.screen.height);
            const SafeAreaInsets& insets = event.screen.safeArea;
            if (!(insets == SafeAreaInsets{})) {
                for (const float inset : {insets.left, insets.top, insets.right, insets.bottom})
                    AppendNumber(line, inset);
            }
            break;
        }
    }
    return line;
}

std::ostream& operator<<(std::ostream& out, const ReplayEvent& event) {
    return out << FormatReplayEvent(event);
}

}  // namespace Halbrook
