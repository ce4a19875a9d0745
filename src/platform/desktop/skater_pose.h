// How the skater stands at one moment, as the procedural animator computes it.
#pragma once

namespace Halbrook::Desktop {

struct SkaterPose {
    float crouch = 0.0f;        // 0 standing tall, 1 the deepest crouch before a fling
    float kick = 0.0f;          // 0 none, 1 the push leg fully out behind
    float lean = 0.0f;          // -1 leaning fully left, 1 fully right
    float balance = 0.0f;       // 0 none, 1 arms fully out as the weight lands after a push
    float stridePhase = 0.0f;   // radians; one stride of both legs per 2 pi
    float strideAmount = 0.0f;  // 0 feet together, 1 the longest stride
};

}  // namespace Halbrook::Desktop
