// Reads the first touch on the screen (or, without a touch, the mouse's primary button) once
// per frame and turns it into a swipe: start, a hold in every frame the finger moves or the
// button is held, and a release. Screen points become world points through the main camera;
// their difference is the raw fling vector.
#pragma once

#include "platform/core/vec3.h"
#include "platform/scene/component.h"

namespace Halbrook {
struct Touch;
}

namespace Halbrook::Player::Input {
class FlingCalculator;
}

class RawTouchInput : public Halbrook::ComponentOf<RawTouchInput> {
  public:
    static constexpr const char* kTypeName = "RawTouchInput";

    Halbrook::Player::Input::FlingCalculator* flingCalculator = nullptr;
    // While false nothing is read; a gesture in progress is left unfinished.
    bool detectingInput = true;

    void SetInputDetection(bool active) { detectingInput = active; }
    // The world difference in x and z; the height is always ConstMoveData::universalY.
    static Halbrook::Vec3 ConstructVector(Halbrook::Vec3 touchStart, Halbrook::Vec3 touchEnd);

    void Update() override;
    void VisitFields(Halbrook::FieldVisitor& visitor) override;

  private:
    Halbrook::Touch MouseSample() const;
    void Handle(const Halbrook::Touch& sample);
    void StartGesture(Halbrook::Vec3 screenPosition);
    void Hold(Halbrook::Vec3 screenPosition);
    void Release(Halbrook::Vec3 screenPosition);
    Halbrook::Vec3 ScreenToWorld(Halbrook::Vec3 screenPosition) const;
    Halbrook::Player::Input::FlingCalculator& Calculator() const;

    // Where the current gesture began on the screen; (0, 0, 0) once a gesture is released.
    Halbrook::Vec3 initialTouchPosition;
    // World points of the gesture's start and latest sample.
    Halbrook::Vec3 touchStartingPosition;
    Halbrook::Vec3 touchHoldPosition;
};
