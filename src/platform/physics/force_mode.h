// How AddForce changes a body's velocity over one physics step.
#pragma once

namespace Halbrook {

enum class ForceMode {
    Force,           // continuous force: velocity += force / mass * step
    Acceleration,    // velocity += acceleration * step, whatever the mass
    Impulse,         // velocity += impulse / mass, at once
    VelocityChange,  // velocity += the vector exactly, whatever the mass
};

}  // namespace Halbrook
