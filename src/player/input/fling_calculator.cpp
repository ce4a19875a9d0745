#include "player/input/fling_calculator.h"

#include <algorithm>

#include "platform/scene/time.h"
#include "player/const_move_data.h"
#include "player/dynamic_move_data.h"
#include "player/events/i_fling_listener.h"
#include "player/physics_controller.h"

namespace Halbrook::Player::Input {

void FlingCalculator::StartFlingCalculation(Vec3 initialTouchPosition) {
    flingData.MaxFlingVector = LimitVector(GetUsableMaxStamina());
    flingData.unmodifiedTouchStartingPosition = initialTouchPosition;
    flingData.PlayerPosition = MoveData().currentPosition;
    FlingStarted(flingData);
}

void FlingCalculator::UpdateRawVector(Vec3 rawVector, Vec3 touchHoldPos) {
    const Vec3 playerPosition = MoveData().currentPosition;
    flingData.unmodifiedTouchEndPosition = touchHoldPos;
    flingData.RawFlingVector = rawVector;
    flingData.PlayerPosition = playerPosition;
    flingData.TransposedVectorEndPosition = playerPosition + rawVector;
    flingData.ModifiedFlingVector = CompressVector(rawVector);
    flingData.MaxCurrentFlingVector = LimitVector(GetUsableStamina());
    flingData.CurrentStamina = MoveData().currentStamina;
    flingData.DragPays = flingData.CurrentStamina > Constants().staminaPerFling;
    // Without the stamina for any fling, the fixed cost alone is what the release would need.
    flingData.DragCost = Constants().staminaPerFling;
    if (flingData.DragPays)
        flingData.DragCost +=
            flingData.ModifiedFlingVector.Magnitude() * Constants().vectorStaminaCost;
    FlingRunning(flingData);
}

void FlingCalculator::ApplyFling() {
    // The stamina must exceed one fling's fixed cost: exactly that cost allows no length at all.
    if (!(MoveData().currentStamina > Constants().staminaPerFling)) {
        listeners.Notify(&Events::IFlingListener::OnFlingRefused, flingData);
        return;
    }
    SpendStamina(flingData.ModifiedFlingVector);
    Body().ApplyFlingForce(flingData.ModifiedFlingVector * Constants().flingForce);
    FlingEnded(flingData);
}

void FlingCalculator::Subscribe(Events::IFlingListener& listener) {
    listeners.Subscribe(listener);
}

void FlingCalculator::AddListener(Events::IFlingListener& /*listener*/) {}

void FlingCalculator::RemoveListener(Events::IFlingListener& listener) {
    listeners.Remove(listener);
}

Vec3 FlingCalculator::CompressVector(Vec3 vector) const {
    return Vec3::ClampMagnitude(vector, LengthLimit());
}

// With 60 stamina, a fixed cost of 10, a vectorStaminaCost of 5 and a vectorComprassionFactor of
// 2, the length limit is 50 / 5 / 2 = 5. Such a fling costs 10 + 25 and leaves 25. The clamp
// covers callers whose vector was not shortened first.
void FlingCalculator::SpendStamina(Vec3 flingVector) {
    const ConstMoveData& constants = Constants();
    float& stamina = MoveData().currentStamina;
    stamina -= constants.staminaPerFling;
    stamina -= flingVector.Magnitude() * constants.vectorStaminaCost;
    stamina = std::clamp(stamina, 0.0f, ConstMoveData::maxStamina);
    StaminaChanged();
}

float FlingCalculator::GetUsableStamina() const {
    return MoveData().currentStamina - Constants().staminaPerFling;
}

float FlingCalculator::GetUsableMaxStamina() const {
    return ConstMoveData::maxStamina - Constants().staminaPerFling;
}

void FlingCalculator::RefillStamina() {
    float& stamina = MoveData().currentStamina;
    if (!(stamina < ConstMoveData::maxStamina)) return;
    // No clamp at the top: the crossing frame may overshoot by less than one frame's worth.
    stamina += Constants().staminaRegenPerSecond * GetTime().deltaTime;
    StaminaChanged();
}

// Sets the value without notifying; the record's copy follows at the next StaminaChanged.
void FlingCalculator::Init() {
    MoveData().currentStamina = ConstMoveData::maxStamina;
}

Vec3 FlingCalculator::LimitVector(float usableStamina) const {
    const ConstMoveData& constants = Constants();
    return Vec3::Forward() * (usableStamina / constants.vectorStaminaCost) /
           constants.vectorComprassionFactor;
}

// Same formula as LimitVector, so the published MaxCurrentFlingVector matches the length a drag is
// cut to; change both together.
float FlingCalculator::LengthLimit() const {
    const ConstMoveData& constants = Constants();
    return GetUsableStamina() / constants.vectorStaminaCost / constants.vectorComprassionFactor;
}

void FlingCalculator::FlingStarted(const FlingData& data) {
    listeners.Notify(&Events::IFlingListener::OnFlingStarted, data);
}

void FlingCalculator::FlingRunning(const FlingData& data) {
    listeners.Notify(&Events::IFlingListener::OnFlingRunning, data);
}

void FlingCalculator::FlingEnded(const FlingData& data) {
    listeners.Notify(&Events::IFlingListener::OnFlingEnded, data);
}

void FlingCalculator::StaminaChanged() {
    flingData.CurrentStamina = MoveData().currentStamina;
    listeners.Notify(&Events::IFlingListener::OnStaminaChanged, flingData);
}

}  // namespace Halbrook::Player::Input
