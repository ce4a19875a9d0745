#include "platform/web/device_motion.h"

#include <emscripten/html5.h>

#include <cmath>

namespace Halbrook::Web {
namespace {

constexpr double kStandardGravity = 9.80665;

}  // namespace

DeviceMotion::DeviceMotion() {
    emscripten_set_devicemotion_callback(this, EM_FALSE, &DeviceMotion::OnMotion);
}

DeviceMotion::~DeviceMotion() {
    emscripten_set_devicemotion_callback(nullptr, EM_FALSE, nullptr);
}

int DeviceMotion::OnMotion(int, const EmscriptenDeviceMotionEvent* event, void* self) {
    // Emscripten 3.1.6 never fills in supportedFields; a field the browser left out is NaN.
    if (std::isnan(event->accelerationIncludingGravityX)) return EM_FALSE;
    // The event gives the push the device feels (up, at rest), in m/s^2, as a phone's sensor.
    DeviceMotion& motion = *static_cast<DeviceMotion*>(self);
    const Vec3 gravity{
        static_cast<float>(-event->accelerationIncludingGravityX / kStandardGravity),
        static_cast<float>(-event->accelerationIncludingGravityY / kStandardGravity),
        static_cast<float>(-event->accelerationIncludingGravityZ / kStandardGravity)};
    motion.gravity_ = gravity;
    if (motion.listener_) motion.listener_(gravity);
    return EM_FALSE;
}

}  // namespace Halbrook::Web
