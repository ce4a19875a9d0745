// The state of the swipe gesture and the stamina, as the fling calculator publishes it to the
// fling indicators, the animation and the sound. Screen positions are pixels with z = 0.
#pragma once

#include "platform/core/vec3.h"

struct FlingData {
    // Where the current gesture began on the screen.
    Halbrook::Vec3 unmodifiedTouchStartingPosition;
    // The latest hold or release sample on the screen.
    Halbrook::Vec3 unmodifiedTouchEndPosition;
    Halbrook::Vec3 RawFlingVector;
    // The raw vector shortened to what the stamina allows: what a release applies.
    Halbrook::Vec3 ModifiedFlingVector;
    // Along +z, as long as the longest fling a full stamina bar allows.
    Halbrook::Vec3 MaxFlingVector;
    // Along +z, as long as the longest fling the stamina of the latest sample allows.
    Halbrook::Vec3 MaxCurrentFlingVector;
    // Never written: the gesture is tracked in screen positions, so these read (0, 0, 0).
    Halbrook::Vec3 TouchStartingPosition;
    Halbrook::Vec3 TouchEndPosition;
    Halbrook::Vec3 PlayerPosition;
    // The end of the raw fling vector drawn from the player.
    Halbrook::Vec3 TransposedVectorEndPosition;
    float CurrentStamina = 0.0f;
    // What a release of the latest sample would spend: one fling's fixed cost and its length's
    // (without the stamina for a fling, the fixed cost alone: what it would need).
    float DragCost = 0.0f;
    // Whether the stamina pays for a fling at all (more than its fixed cost).
    bool DragPays = false;
};
