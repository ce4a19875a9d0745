// The device's motion sensor on a browser page (the devicemotion event): gravity as the game
// reads it, in g along the device's axes, pointing the way gravity pulls. Phones that ask the
// player first (iOS) get the page's request on the first tap (see the page's script); until a
// reading arrives there is none. The readings are along the device's axes, however the screen is
// turned (see ScreenGravity).
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "platform/core/vec3.h"

struct EmscriptenDeviceMotionEvent;

namespace Halbrook::Web {

class DeviceMotion {
  public:
    DeviceMotion();
    ~DeviceMotion();
    DeviceMotion(const DeviceMotion&) = delete;
    DeviceMotion& operator=(const DeviceMotion&) = delete;

    const std::optional<Vec3>& Gravity() const { return gravity_; }
    // Hears every reading as it arrives (between frames), until replaced.
    void OnReading(std::function<void(Vec3)> listener) { listener_ = std::move(listener); }

  private:
    static int OnMotion(int eventType, const EmscriptenDeviceMotionEvent* event, void* self);

    std::optional<Vec3> gravity_;
    std::function<void(Vec3)> listener_;
};

}  // namespace Halbrook::Web
