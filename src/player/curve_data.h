// The latest tilt outside the dead zone, as the curve calculator publishes it.
#pragma once

#include "platform/core/vec3.h"

struct CurveData {
    // (device x acceleration, 0, 0).
    Halbrook::Vec3 RawAccelerationVector;
    // The raw vector times accelerationFunctionModifier; listeners read its x.
    Halbrook::Vec3 ModifiedAccelerationVector;
};
