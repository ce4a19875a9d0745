#include "platform/render/animator.h"

#include <utility>

#include "platform/scene/time.h"

namespace Halbrook {

void Animator::SetTrigger(std::string_view name) {
    // Nothing consumes the triggers of a headless run: keep the newest ones only.
    if (state_.triggers.size() >= kMaxPendingTriggers) {
        state_.triggers.erase(state_.triggers.begin());
    }
    state_.triggers.push_back({std::string(name), GetTime().frameCount});
}

void Animator::SetFloat(std::string_view name, float value) {
    state_.floats.insert_or_assign(std::string(name), value);
}

void Animator::SetBool(std::string_view name, bool value) {
    state_.bools.insert_or_assign(std::string(name), value);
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
