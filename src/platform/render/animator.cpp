#include "platform/render/animator.h"

#include <algorithm>
#include <utility>

#include "platform/scene/time.h"

namespace Halbrook {

namespace {

// Sets `name` in `parameters`, making a key only for a parameter not set before.
template <class Value>
void SetParameter(std::map<std::string, Value, std::less<>>& parameters, std::string_view name,
                  Value value) {
    if (const auto it = parameters.find(name); it != parameters.end()) {
        it->second = value;
        return;
    }
    parameters.emplace(std::string(name), value);
}

}  // namespace

void Animator::SetTrigger(std::string_view name) {
    // Nothing consumes the triggers of a headless run: keep the newest ones only. A full list
    // is a ring: the new trigger takes the oldest's place and storage, and the list is put back
    // in order only when someone looks at it.
    std::vector<Trigger>& triggers = state_.triggers;
    if (triggers.size() >= kMaxPendingTriggers) {
        Trigger& oldest = triggers[state_.oldest];
        oldest.name.assign(name);
        oldest.frame = GetTime().frameCount;
        state_.oldest = (state_.oldest + 1) % triggers.size();
        return;
    }
    Trigger& added = triggers.emplace_back();
    if (!state_.spareNames.empty()) {
        added.name = std::move(state_.spareNames.back());
        state_.spareNames.pop_back();
    }
    added.name.assign(name);
    added.frame = GetTime().frameCount;
}

const std::vector<Animator::Trigger>& Animator::PendingTriggers() const {
    PutInOrder();
    return state_.triggers;
}

void Animator::PutInOrder() const {
    std::vector<Trigger>& triggers = state_.triggers;
    std::rotate(triggers.begin(), triggers.begin() + static_cast<std::ptrdiff_t>(state_.oldest),
                triggers.end());
    state_.oldest = 0;
}

Animator::State::State() {
    triggers.reserve(kMaxPendingTriggers);
    spareNames.resize(kMaxPendingTriggers);
    for (std::string& spare : spareNames)
        spare.reserve(kReservedTriggerNameLength);
}

void Animator::SetFloat(std::string_view name, float value) {
    SetParameter(state_.floats, name, value);
}

void Animator::SetBool(std::string_view name, bool value) {
    SetParameter(state_.bools, name, value);
}

std::vector<Animator::Trigger> Animator::ConsumeTriggers() {
    PutInOrder();
    return std::exchange(state_.triggers, {});
}

float Animator::GetFloat(std::string_view name) const {
    const auto it = state_.floats.find(name);
    return it == state_.floats.end() ? 0.0f : it->second;
}

bool Animator::GetBool(std::string_view name) const {
    const auto it = state_.bools.find(name);
    return it != state_.bools.end() && it->second;
}

void Animator::VisitFields(FieldVisitor& visitor) {
    visitor.Field("controller", controller);
}

}  // namespace Halbrook
