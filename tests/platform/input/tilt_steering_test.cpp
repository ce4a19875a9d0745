// The tilt as a browser page reads it: taken along the screen however the phone is turned, its
// level measured over half a second and refused when the phone was jolted, and the finger's
// sideways drag standing in where the page has no motion sensor.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/drag_steering.h"
#include "platform/input/screen_gravity.h"
#include "platform/input/tilt_calibration.h"

namespace Halbrook {
namespace {

TEST(ScreenGravityTest, TheScreensSidewaysAxisFollowsHowItIsTurned) {
    // The phone's right edge down (gravity along the device's +x), and its top a little down.
    const Vec3 device{0.6f, -0.7f, -0.4f};
    const struct {
        int angle;
        Vec3 screen;
    } cases[] = {
        {0, {0.6f, -0.7f, -0.4f}},
        {90, {0.7f, 0.6f, -0.4f}},  // top to the left: the device's top is the screen's left
        {180, {-0.6f, 0.7f, -0.4f}},
        {270, {-0.7f, -0.6f, -0.4f}},
        {-90, {-0.7f, -0.6f, -0.4f}},  // iOS's window.orientation for a right turn
        {360, {0.6f, -0.7f, -0.4f}},
        {100, {0.7f, 0.6f, -0.4f}},  // nearest quarter turn
    };
    for (const auto& c : cases) {
        const Vec3 screen = ScreenGravity(device, c.angle);
        EXPECT_FLOAT_EQ(screen.x, c.screen.x) << c.angle;
        EXPECT_FLOAT_EQ(screen.y, c.screen.y) << c.angle;
        EXPECT_FLOAT_EQ(screen.z, c.screen.z) << c.angle;
    }
}

// Readings every 1/60 s from `from` for `seconds`, each `reading(i)`, then the frame update.
template <typename Reading>
void Feed(TiltCalibration& calibration, double from, double seconds, Reading reading) {
    int i = 0;
    for (double t = from; t < from + seconds; t += 1.0 / 60.0, ++i) {
        calibration.Add(reading(i), t);
        calibration.Update(t);
    }
}

TEST(TiltCalibrationTest, HalfASecondHeldStillIsAveragedIntoTheLevel) {
    TiltCalibration calibration;
    calibration.Start(10.0);
    // A hand's small wobble around 0.3 g.
    Feed(calibration, 10.0, 0.45, [](int i) { return Vec3{i % 2 ? 0.34f : 0.26f, -0.8f, -0.52f}; });
    EXPECT_EQ(calibration.GetStatus(), TiltCalibration::Status::Measuring);
    EXPECT_FALSE(calibration.TakeLevel());
    Feed(calibration, 10.45, 0.1, [](int i) { return Vec3{i % 2 ? 0.34f : 0.26f, -0.8f, -0.52f}; });
    EXPECT_EQ(calibration.GetStatus(), TiltCalibration::Status::Set);
    const std::optional<float> level = calibration.TakeLevel();
    ASSERT_TRUE(level);
    EXPECT_NEAR(*level, 0.30f, 0.01f);
    EXPECT_FALSE(calibration.TakeLevel()) << "a level is taken once";
}

TEST(TiltCalibrationTest, AJoltOrASwayWhileMeasuringSetsNoLevel) {
    const struct {
        const char* what;
        Vec3 (*reading)(int);
    } cases[] = {
        {"a knock of 2 g",
         [](int i) {
             return i == 10 ? Vec3{0.3f, -1.9f, -0.6f} : Vec3{0.3f, -0.8f, -0.52f};
         }},
        {"a drop (0.3 g felt)",
         [](int i) {
             return i == 10 ? Vec3{0.1f, -0.2f, -0.2f} : Vec3{0.3f, -0.8f, -0.52f};
         }},
        {"a sway of 0.3 g",
         [](int i) {
             return Vec3{0.15f + 0.3f * static_cast<float>(i) / 30.0f, -0.8f, -0.52f};
         }},
        {"a reading that is no number",
         [](int i) {
             return i == 5 ? Vec3{0.3f, std::numeric_limits<float>::quiet_NaN(), 0.0f}
                           : Vec3{0.3f, -0.8f, -0.52f};
         }},
    };
    for (const auto& c : cases) {
        TiltCalibration calibration;
        calibration.Start(0.0);
        Feed(calibration, 0.0, 0.6, c.reading);
        EXPECT_EQ(calibration.GetStatus(), TiltCalibration::Status::Shaken) << c.what;
        EXPECT_FALSE(calibration.TakeLevel()) << c.what;
    }
}

TEST(TiltCalibrationTest, WithoutReadingsItGivesUpAndReadingsBeforeTheStartDoNotCount) {
    TiltCalibration calibration;
    calibration.Add({0.9f, -0.3f, 0.0f}, 0.5);  // not measuring yet
    calibration.Start(1.0);
    calibration.Update(2.4);
    EXPECT_EQ(calibration.GetStatus(), TiltCalibration::Status::Measuring);
    calibration.Update(2.5);
    EXPECT_EQ(calibration.GetStatus(), TiltCalibration::Status::NoReadings);
    EXPECT_FALSE(calibration.TakeLevel());
}

TEST(DragSteeringTest, TheFingersSidewaysDragIsTheTiltWhileItIsDown) {
    constexpr int kWidth = 1000;  // a full tilt is a drag of 250 game pixels
    DragSteering drag;
    const auto at = [](TouchPhase phase, float x) {
        return std::vector<Touch>{{phase, {x, 400.0f}}};
    };
    EXPECT_FLOAT_EQ(drag.Steer({}, kWidth), 0.0f);
    EXPECT_FLOAT_EQ(drag.Steer(at(TouchPhase::Began, 500.0f), kWidth), 0.0f);
    EXPECT_FLOAT_EQ(drag.Steer(at(TouchPhase::Moved, 600.0f), kWidth), 0.4f);
    EXPECT_FLOAT_EQ(drag.Steer({}, kWidth), 0.4f) << "a finger resting still keeps its lean";
    EXPECT_FLOAT_EQ(drag.Steer(at(TouchPhase::Moved, 100.0f), kWidth), -1.0f) << "held to 1 g";
    EXPECT_FLOAT_EQ(drag.Steer(at(TouchPhase::Ended, 100.0f), kWidth), 0.0f);
    EXPECT_FLOAT_EQ(drag.Steer({}, kWidth), 0.0f);
    // A move without its start (the finger was down before steering began) steers nothing.
    DragSteering late;
    EXPECT_FLOAT_EQ(late.Steer(at(TouchPhase::Moved, 900.0f), kWidth), 0.0f);
    EXPECT_FLOAT_EQ(drag.Steer(at(TouchPhase::Began, 300.0f), kWidth), 0.0f);
    EXPECT_FLOAT_EQ(drag.Steer(at(TouchPhase::Cancelled, 700.0f), kWidth), 0.0f);
}

}  // namespace
}  // namespace Halbrook
