// An animator as data: the triggers set since a consumer (the procedural animator, a test) last
// took them, each with the frame it was set in, and the current float and bool parameters.
// The states and transitions behind the names belong to the animation set named `controller`.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace Halbrook {

class Animator : public ComponentOf<Animator> {
  public:
    static constexpr const char* kTypeName = "Animator";

    struct Trigger {
        std::string name;
        std::int64_t frame = 0;
    };

    std::string controller;

    // At most this many triggers wait for a consumer; beyond it the oldest is dropped.
    static constexpr std::size_t kMaxPendingTriggers = 64;
    // Until the first consumer takes them, triggers with names up to this long are kept
    // without allocating.
    static constexpr std::size_t kReservedTriggerNameLength = 32;

    // Every call is kept, in order: a trigger set twice before it is consumed is listed twice.
    void SetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);

    const std::vector<Trigger>& PendingTriggers() const;
    // The pending triggers, oldest first; none are pending afterwards.
    std::vector<Trigger> ConsumeTriggers();
    // A parameter never set reads as 0 / false.
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    const std::map<std::string, float, std::less<>>& Floats() const { return state_.floats; }
    const std::map<std::string, bool, std::less<>>& Bools() const { return state_.bools; }

    void VisitFields(FieldVisitor& visitor) override;

  private:
    // Parameters and triggers are what the game did to this animator, not its settings: a
    // copy starts afresh.
    struct State {
        // A ring once full, its oldest at `oldest`; in order whenever it is looked at.
        mutable std::vector<Trigger> triggers;
        mutable std::size_t oldest = 0;
        // Storage made up front for the names of the first triggers.
        std::vector<std::string> spareNames;
        std::map<std::string, float, std::less<>> floats;
        std::map<std::string, bool, std::less<>> bools;
        State();
        State(const State&) : State() {}
        State& operator=(const State&) = delete;
    };
    void PutInOrder() const;

    State state_;
};

}  // namespace Halbrook
