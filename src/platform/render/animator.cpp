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
    // Nothing consumes the triggers of a headless run: keep the newest ones only.
    // The oldest's storage takes the new one: a full list allocates nothing.
    std::vector<Trigger>& triggers = state_.triggers;
    if (triggers.size() >= kMaxPendingTriggers) {
        std::rotate(triggers.begin(), triggers.begin() + 1, triggers.end());
        triggers.back().name.assign(name);
        triggers.back().frame = GetTime().frameCount;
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
