// Turns a swipe into a fling of the player and keeps the stamina that pays for it. The drag
// vector is shortened to what the stamina above one fling's fixed cost allows; a release with
// enough stamina spends it and gives the player body a velocity change, one without is told to
// the listeners as refused. Stamina regenerates every frame, with no delay and no waiting for
// a run.
#pragma once

#include "platform/core/observers.h"
#include "player/fling_data.h"
#include "player/input/input_calculator.h"

namespace Halbrook::Player::Events {
class IFlingListener;
}

namespace Halbrook::Player::Input {

class FlingCalculator : public ComponentOf<FlingCalculator, InputCalculator> {
  public:
    static constexpr const char* kTypeName = "FlingCalculator";

    // The one record of the gesture, updated in place.
    FlingData flingData;

    // From the raw touch reader: gesture start (screen position), every hold and release
    // sample (raw fling vector, screen position), then the release itself.
    void StartFlingCalculation(Vec3 initialTouchPosition);
    void UpdateRawVector(Vec3 rawVector, Vec3 touchHoldPos);
    void ApplyFling();

    // Listeners are notified in list order; one subscribed twice hears everything twice.
    void Subscribe(Events::IFlingListener& listener);
    // Does nothing: fling listeners join through Subscribe.
    void AddListener(Events::IFlingListener& listener);
    // Removes the first occurrence only.
    void RemoveListener(Events::IFlingListener& listener);

    // `vector` shortened, never lengthened, to the length the current stamina allows.
    Vec3 CompressVector(Vec3 vector) const;
    void SpendStamina(Vec3 flingVector);
    // Stamina above one fling's fixed cost (negative when below it).
    float GetUsableStamina() const;
    float GetUsableMaxStamina() const;
    void RefillStamina();
    // A scene starts with a full bar.
    void Init();

    void Start() override { Init(); }
    void Update() override { RefillStamina(); }

  private:
    // The longest fling that `usableStamina` pays for, along +z.
    Vec3 LimitVector(float usableStamina) const;
    float LengthLimit() const;

    void FlingStarted(const FlingData& data);
    void FlingRunning(const FlingData& data);
    void FlingEnded(const FlingData& data);
    void StaminaChanged();

    Observers<Events::IFlingListener> listeners{ListenerDuplicates::Allowed};
};

}  // namespace Halbrook::Player::Input
