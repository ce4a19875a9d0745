#include "platform/input/replay_script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/input/replay_error.h"

namespace Halbrook {
namespace {

ReplayScript Parse(const std::string& text) {
    std::istringstream in(text);
    return ReplayScript::Parse(in, "replay.txt");
}

ReplayEvent Started(int64_t frame, ReplayEventKind kind) {
    ReplayEvent event;
    event.frame = frame;
    event.kind = kind;
    return event;
}

ReplayEvent Touch(int64_t frame, TouchPhase phase, float x, float y) {
    ReplayEvent event = Started(frame, ReplayEventKind::Touch);
    event.touchPhase = phase;
    event.position = {x, y};
    return event;
}

ReplayEvent Mouse(int64_t frame, MouseAction action, float x, float y) {
    ReplayEvent event = Started(frame, ReplayEventKind::Mouse);
    event.mouseAction = action;
    event.position = {x, y};
    return event;
}

ReplayEvent Tilt(int64_t frame, Vec3 acceleration) {
    ReplayEvent event = Started(frame, ReplayEventKind::Tilt);
    event.acceleration = acceleration;
    return event;
}

ReplayEvent Text(int64_t frame, std::string name, std::string text) {
    ReplayEvent event = Started(frame, ReplayEventKind::Text);
    event.objectName = std::move(name);
    event.text = std::move(text);
    return event;
}

ReplayEvent Click(int64_t frame, std::string name) {
    ReplayEvent event = Started(frame, ReplayEventKind::Click);
    event.objectName = std::move(name);
    return event;
}

ReplayEvent Back(int64_t frame) {
    return Started(frame, ReplayEventKind::Back);
}

ReplayEvent FocusLost(int64_t frame) {
    return Started(frame, ReplayEventKind::Focus);
}

ReplayEvent Device(int64_t frame, bool touchScreen) {
    ReplayEvent event = Started(frame, ReplayEventKind::Device);
    event.touchScreen = touchScreen;
    return event;
}

ReplayEvent Screen(int64_t frame, RecordedScreen screen) {
    ReplayEvent event = Started(frame, ReplayEventKind::Screen);
    event.screen = screen;
    return event;
}

ReplayEvent Time(int64_t frame, float seconds) {
    ReplayEvent event = Started(frame, ReplayEventKind::Time);
    event.seconds = seconds;
    return event;
}

TEST(ReplayScriptTest, ReadsEveryKindOfEvent) {
    const ReplayScript script = Parse(
        "# a swipe, a tilt, then the menu\n"
        "\n"
        "0 time 0.0125\n"
        "0 tilt 0.25\n"
        "0 device touch\n"
        "0 touch began 540 200\n"
        "0 touch stationary 100.5 1800   # a second finger\n"
        "  3\tmouse down 12 -4e1\r\n"
        "3 mouse held 12 -40\n"
        "7 tilt -0.5 0.125 -1\n"
        "7 touch moved 540 900\n"
        "9 touch ended 540 1200\n"
        "9 touch cancelled 0 0\n"
        "12 click Play Button   # names may hold blanks\n"
        "12 click OptionsButton\n"
        "12 back\n"
        "12 focus lost\n"
        "13 device desktop  # the mouse took over\n"
        "14 text trainSpeedInp  1 250,5 \n"
        "14 text emptyInp\n"
        "14 text crlfInp 7\r\n"
        "20 time 0\n"
        "20 mouse up 1 2\n"
        "21 screen 540 960\n"
        "22 screen 1280 720 90 0 90 40.5\n");
    const std::vector<ReplayEvent> expected = {
        Time(0, 0.0125f),
        Tilt(0, {0.25f, 0, 0}),
        Device(0, true),
        Touch(0, TouchPhase::Began, 540, 200),
        Touch(0, TouchPhase::Stationary, 100.5f, 1800),
        Mouse(3, MouseAction::Down, 12, -40),
        Mouse(3, MouseAction::Held, 12, -40),
        Tilt(7, {-0.5f, 0.125f, -1}),
        Touch(7, TouchPhase::Moved, 540, 900),
        Touch(9, TouchPhase::Ended, 540, 1200),
        Touch(9, TouchPhase::Cancelled, 0, 0),
        Click(12, "Play Button"),
        Click(12, "OptionsButton"),
        Back(12),
        FocusLost(12),
        Device(13, false),
        // The text is all after the blank behind the name, inner and outer blanks kept.
        Text(14, "trainSpeedInp", " 1 250,5 "),
        Text(14, "emptyInp", ""),
        Text(14, "crlfInp", "7"),
        Time(20, 0),
        Mouse(20, MouseAction::Up, 1, 2),
        Screen(21, {540, 960, {}}),
        Screen(22, {1280, 720, {90, 0, 90, 40.5f}}),
    };
    EXPECT_EQ(script.Events(), expected);
    EXPECT_EQ(script.LastFrame(), 22);
}

TEST(ReplayScriptTest, AScriptOfCommentsOnlyHasNoEvents) {
    EXPECT_EQ(Parse("# nothing\n\n   \n# at all").LastFrame(), -1);
}

struct MalformedCase {
    std::string text;
    std::string message;  // the whole of what(), file and line included
};

class ReplayScriptMalformedTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(ReplayScriptMalformedTest, IsRefusedWithItsLineNumber) {
    try {
        Parse(GetParam().text);
        FAIL() << "accepted: " << GetParam().text;
    } catch (const ReplayError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReplayScriptMalformedTest,
    ::testing::Values(
        MalformedCase{"0 back\n# fine\n12 tuch began 1 2\n", "replay.txt:3: unknown event 'tuch'"},
        MalformedCase{"x back\n", "replay.txt:1: frame 'x' is not a non-negative whole number"},
        MalformedCase{"-1 back\n", "replay.txt:1: frame '-1' is not a non-negative whole number"},
        MalformedCase{"1.5 back\n", "replay.txt:1: frame '1.5' is not a non-negative whole number"},
        MalformedCase{"99999999999999999999 back\n",
                      "replay.txt:1: frame '99999999999999999999' is not a non-negative whole "
                      "number"},
        MalformedCase{"5 back\n4 back\n",
                      "replay.txt:2: frame 4 comes after frame 5; frames must not decrease"},
        MalformedCase{"5   # nothing\n", "replay.txt:1: missing event after the frame number"},
        MalformedCase{"0 touch began 1\n",
                      "replay.txt:1: touch takes a phase and a position: touch <phase> <x> <y>"},
        MalformedCase{"0 touch began 1 2 3\n",
                      "replay.txt:1: touch takes a phase and a position: touch <phase> <x> <y>"},
        MalformedCase{"0 touch press 1 2\n",
                      "replay.txt:1: unknown touch phase 'press' (began, moved, stationary, ended "
                      "or cancelled)"},
        MalformedCase{"0 touch began 1.5x 2\n", "replay.txt:1: '1.5x' is not a number"},
        MalformedCase{"0 touch began 1 +2\n", "replay.txt:1: '+2' is not a number"},
        MalformedCase{"0 mouse click 1 2\n",
                      "replay.txt:1: unknown mouse action 'click' (down, held or up)"},
        MalformedCase{"0 mouse down 1 2\n0 mouse down 1 2\n",
                      "replay.txt:2: mouse down is given twice for frame 0"},
        MalformedCase{"0 mouse down 1 2\n0 mouse held 1 3\n",
                      "replay.txt:2: frame 0 already has the mouse at another position"},
        MalformedCase{"0 tilt 1 2\n",
                      "replay.txt:1: tilt takes one number or three: tilt <ax> "
                      "[<ay> <az>]"},
        MalformedCase{"0 tilt\n",
                      "replay.txt:1: tilt takes one number or three: tilt <ax> "
                      "[<ay> <az>]"},
        MalformedCase{"0 tilt nan\n", "replay.txt:1: 'nan' is not a finite number"},
        MalformedCase{"0 tilt 1e39\n", "replay.txt:1: '1e39' is out of the range of a float"},
        MalformedCase{"0 tilt 1\n0 tilt 2\n", "replay.txt:2: tilt is given twice for frame 0"},
        MalformedCase{"0 click   # no name\n", "replay.txt:1: click needs an object name"},
        MalformedCase{"0 text  \n", "replay.txt:1: text needs a field name"},
        MalformedCase{"0 back now\n", "replay.txt:1: back takes nothing after it"},
        MalformedCase{"0 back\n0 back\n", "replay.txt:2: back is given twice for frame 0"},
        MalformedCase{"0 focus\n", "replay.txt:1: focus takes what became of it: focus lost"},
        MalformedCase{"0 focus lost now\n",
                      "replay.txt:1: focus takes what became of it: focus lost"},
        MalformedCase{"0 focus gained\n",
                      "replay.txt:1: unknown focus change 'gained' (only lost: the game hears of "
                      "the focus going, not of it coming back)"},
        MalformedCase{"4 focus lost\n4 back\n4 focus lost\n",
                      "replay.txt:3: focus lost is given twice for frame 4"},
        MalformedCase{"0 device\n",
                      "replay.txt:1: device takes the device in use: device <touch|desktop>"},
        MalformedCase{"0 device touch screen\n",
                      "replay.txt:1: device takes the device in use: device <touch|desktop>"},
        MalformedCase{"0 device phone\n",
                      "replay.txt:1: unknown device 'phone' (touch or desktop)"},
        MalformedCase{"0 device Touch\n",
                      "replay.txt:1: unknown device 'Touch' (touch or desktop)"},
        MalformedCase{"2 device touch\n2 device desktop\n",
                      "replay.txt:2: device is given twice for frame 2"},
        MalformedCase{"0 text nameInp a\rb\r\n",
                      "replay.txt:1: the text for 'nameInp' holds a line break"},
        MalformedCase{"0 screen 540\n",
                      "replay.txt:1: screen takes a size and, if any, the safe area's insets: "
                      "screen <width> <height> [<left> <top> <right> <bottom>]"},
        MalformedCase{"0 screen 540.5 960\n",
                      "replay.txt:1: a screen side of '540.5' is not a whole number of pixels "
                      "from 1 to 16384"},
        MalformedCase{"0 screen 0 960\n",
                      "replay.txt:1: a screen side of '0' is not a whole number of pixels from 1 "
                      "to 16384"},
        MalformedCase{"0 screen 540 960 0 -1 0 0\n",
                      "replay.txt:1: a safe-area inset cannot be '-1'"},
        MalformedCase{"1 screen 540 960\n1 screen 540 960\n",
                      "replay.txt:2: screen is given twice for frame 1"},
        MalformedCase{"0 time\n",
                      "replay.txt:1: time takes the frame's length in seconds: time <seconds>"},
        MalformedCase{"0 time -0.5\n", "replay.txt:1: a frame cannot last '-0.5'"},
        MalformedCase{"0 time inf\n", "replay.txt:1: 'inf' is not a finite number"},
        MalformedCase{"3 time 0.02\n3 time 0.02\n",
                      "replay.txt:2: time is given twice for frame 3"},
        MalformedCase{"20736001 back\n",
                      "replay.txt:1: frame '20736001' is beyond the last frame a replay may hold, "
                      "20736000"},
        MalformedCase{"0 tilt " + std::string(100, '9') + "x\n",
                      "replay.txt:1: '9999999999999999999999999999999999999999...' (101 "
                      "characters) is not a number"}));

TEST(ReplayScriptTest, AFileThatCannotBeOpenedIsReportedByName) {
    try {
        ReplayScript::Load("/nonexistent/halbrook/replay.txt");
        FAIL() << "loaded a file that does not exist";
    } catch (const ReplayError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "/nonexistent/halbrook/replay.txt: cannot open (No such file or directory)");
    }
}

}  // namespace
}  // namespace Halbrook
