#include "platform/input/tilt_calibration.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Halbrook {

void TiltCalibration::Start(double now) {
    status_ = Status::Measuring;
    started_ = now;
    samples_ = 0;
    sumX_ = 0.0;
    jolted_ = false;
    level_.reset();
}

void TiltCalibration::Add(Vec3 reading, double now) {
    if (status_ != Status::Measuring || now < started_) return;
    const float felt =
        std::sqrt(reading.x * reading.x + reading.y * reading.y + reading.z * reading.z);
    if (!std::isfinite(felt) || std::abs(felt - 1.0f) > kJoltG) jolted_ = true;
    if (!std::isfinite(reading.x)) return;
    if (samples_ == 0) minX_ = maxX_ = reading.x;
    minX_ = std::min(minX_, reading.x);
    maxX_ = std::max(maxX_, reading.x);
    sumX_ += reading.x;
    ++samples_;
}

void TiltCalibration::Update(double now) {
    if (status_ != Status::Measuring) return;
    const double measured = now - started_;
    if (samples_ == 0) {
        if (measured >= kGiveUpSeconds) status_ = Status::NoReadings;
        return;
    }
    if (measured >= kMeasureSeconds) Finish();
}

void TiltCalibration::Finish() {
    if (jolted_ || maxX_ - minX_ > kWanderG) {
        status_ = Status::Shaken;
        return;
    }
    status_ = Status::Set;
    level_ = static_cast<float>(sumX_ / samples_);
}

std::optional<float> TiltCalibration::TakeLevel() {
    return std::exchange(level_, std::nullopt);
}

const char* TiltCalibrationStatusName(TiltCalibration::Status status) {
    switch (status) {
        case TiltCalibration::Status::Idle:
            return "idle";
        case TiltCalibration::Status::Measuring:
            return "measuring";
        case TiltCalibration::Status::Set:
            return "set";
        case TiltCalibration::Status::Shaken:
            return "shaken";
        case TiltCalibration::Status::NoReadings:
            return "no readings";
    }
    return "idle";
}

}  // namespace Halbrook
