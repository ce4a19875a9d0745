// Setting the tilt's level from how the player holds the phone: the readings of about half a
// second are averaged, so one shaky reading does not become the level, and a jolt within that
// time (the tap itself knocking the phone, a bump in a bus) spoils the measurement rather than
// leaving a lean for good: the player is asked to hold still and try again.
#pragma once

#include <optional>

#include "platform/core/vec3.h"

namespace Halbrook {

class TiltCalibration {
  public:
    // How long the phone is measured for, in seconds.
    static constexpr double kMeasureSeconds = 0.5;
    // With no reading for this long, the phone has nothing to measure.
    static constexpr double kGiveUpSeconds = 1.5;
    // A phone held still feels 1 g; more or less than this far from it is a jolt.
    static constexpr float kJoltG = 0.25f;
    // The sideways lean may wander this far (g) between readings of a hand held still.
    static constexpr float kWanderG = 0.15f;

    enum class Status { Idle, Measuring, Set, Shaken, NoReadings };

    // Starts a measurement at `now` (seconds), forgetting any before.
    void Start(double now);
    // A reading of gravity (g, screen axes) at `now`.
    void Add(Vec3 reading, double now);
    // Ends the measurement once its time is up; call it every frame.
    void Update(double now);

    Status GetStatus() const { return status_; }
    // The level measured, once, when the status has just become Set; nothing otherwise.
    std::optional<float> TakeLevel();

  private:
    void Finish();

    Status status_ = Status::Idle;
    double started_ = 0.0;
    int samples_ = 0;
    double sumX_ = 0.0;
    float minX_ = 0.0f;
    float maxX_ = 0.0f;
    bool jolted_ = false;
    std::optional<float> level_;
};

const char* TiltCalibrationStatusName(TiltCalibration::Status status);

}  // namespace Halbrook
