#include "player/raw_touch_input.h"

#include <stdexcept>

#include "platform/input/input_state.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"
#include "player/const_move_data.h"
#include "player/input/fling_calculator.h"
#include "shared/required_reference.h"

using Halbrook::Touch;
using Halbrook::TouchPhase;
using Halbrook::Vec3;

namespace {

Vec3 ScreenPoint(const Touch& sample) {
    return {sample.position.x, sample.position.y, 0.0f};
}

}  // namespace

// From (1, 5, 2) to (4, 7, -2) gives (3, universalY, -4): the height difference is dropped.
Vec3 RawTouchInput::ConstructVector(Vec3 touchStart, Vec3 touchEnd) {
    const Vec3 difference = touchEnd - touchStart;
    return {difference.x, ConstMoveData::universalY, difference.z};
}

void RawTouchInput::Update() {
    if (!detectingInput) return;
    const Halbrook::InputState& input = GetEngine().GetInput();
    // Further fingers are ignored: the first touch alone drives the gesture.
    Handle(input.touches.empty() ? MouseSample() : input.touches.front());
}

void RawTouchInput::VisitFields(Halbrook::FieldVisitor& visitor) {
    visitor.Ref("flingCalculator", flingCalculator);
    visitor.Field("detectingInput", detectingInput);
}

// The press is tested before the hold, so a frame with both flags set starts a gesture. With no
// flag set the phase is Cancelled, which Handle ignores.
Touch RawTouchInput::MouseSample() const {
    const Halbrook::InputState& input = GetEngine().GetInput();
    Touch sample;
    sample.position = input.mousePosition;
    // A held button is a hold in every frame, whether the mouse moves or not.
    if (input.mouseDown) {
        sample.phase = TouchPhase::Began;
    } else if (input.mouseHeld) {
        sample.phase = TouchPhase::Moved;
    } else if (input.mouseUp) {
        sample.phase = TouchPhase::Ended;
    } else {
        sample.phase = TouchPhase::Cancelled;
    }
    return sample;
}

void RawTouchInput::Handle(const Touch& sample) {
    switch (sample.phase) {
        case TouchPhase::Began:
            StartGesture(ScreenPoint(sample));
            break;
        case TouchPhase::Moved:
            Hold(ScreenPoint(sample));
            break;
        case TouchPhase::Ended:
            Release(ScreenPoint(sample));
            break;
        // A still finger sends no new sample and a cancelled touch applies no fling; the stored
        // start stays as it is.
        case TouchPhase::Stationary:
        case TouchPhase::Cancelled:
            break;
    }
}

void RawTouchInput::StartGesture(Vec3 screenPosition) {
    initialTouchPosition = screenPosition;
    Calculator().StartFlingCalculation(initialTouchPosition);
}

void RawTouchInput::Hold(Vec3 screenPosition) {
    // Without a start in this gesture the stored start (the screen origin after a release) is
    // what the drag is measured from.
    touchStartingPosition = ScreenToWorld(initialTouchPosition);
    // Both points go through the camera's present view; a start converted earlier would add the
    // camera's own movement to the drag.
    touchHoldPosition = ScreenToWorld(screenPosition);
    Calculator().UpdateRawVector(ConstructVector(touchStartingPosition, touchHoldPosition),
                                 screenPosition);
}

void RawTouchInput::Release(Vec3 screenPosition) {
    // ApplyFling uses the vector of the last sample, so the release point has to be fed in first.
    Hold(screenPosition);
    Calculator().ApplyFling();
    initialTouchPosition = Vec3::Zero();
    touchStartingPosition = Vec3::Zero();
    touchHoldPosition = Vec3::Zero();
}

Vec3 RawTouchInput::ScreenToWorld(Vec3 screenPosition) const {
    // Looked up per conversion, so a change of main camera takes effect at the next sample.
    const Halbrook::Camera* camera = Halbrook::Camera::Main(GetScene());
    if (camera == nullptr) {
        throw std::logic_error(
            "RawTouchInput needs a main camera (an active object tagged \"MainCamera\" with a "
            "Camera) to turn touches into fling vectors");
    }
    return camera->ScreenToWorldPoint(screenPosition);
}

Halbrook::Player::Input::FlingCalculator& RawTouchInput::Calculator() const {
    return RequiredReference(flingCalculator, kTypeName, "flingCalculator");
}
