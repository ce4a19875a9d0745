/*
 * Keeps list membership in step with each component's state. Add gives a component its order and
 * enters it, Refresh works out again the lists that depend on its state, and Remove takes it out.
 * KindOf starts a type's lists on the first lookup, and from then on the other three maintain
 * them.
 */
#include "platform/scene/component_lists.h"

#include <stdexcept>
#include <string>

#include "platform/scene/component.h"

namespace Halbrook {

void ComponentLists::Set(OrderedComponents& list, Component& component, bool member) {
    if (member) {
        list.Insert(component.order_, component);
    } else {
        list.Remove(component.order_);
    }
}

void ComponentLists::Add(Component& component) {
    // Orders only grow and are never reused, so a later arrival sorts last; 0 stays free to mean
    // not listed.
    component.order_ = next_++;
    component.frameCallbacks_ = component.FrameCallbacks();
    component.kinds_ = 0;
    live_.Insert(component.order_, component);
    for (std::size_t k = 0; k < kinds_.size(); ++k) {
        Kind& kind = *kinds_[k];
        if (!kind.matches(component)) continue;
        component.kinds_ |= std::uint64_t{1} << k;
        kind.live.Insert(component.order_, component);
    }
    Refresh(component);
}

void ComponentLists::Remove(Component& component) {
    if (component.order_ == 0) return;
    const Order order = component.order_;
    for (OrderedComponents* list : {&live_, &starts_, &fixedUpdates_, &updates_})
        list->Remove(order);
    for (std::size_t k = 0; k < kinds_.size(); ++k) {
        if ((component.kinds_ >> k & 1) == 0) continue;
        kinds_[k]->live.Remove(order);
        kinds_[k]->activeAndEnabled.Remove(order);
    }
    component.order_ = 0;
    component.kinds_ = 0;
}

void ComponentLists::Refresh(Component& component) {
    if (component.order_ == 0) return;  // a template's, or one between two scenes
    const bool active = component.IsActiveAndEnabled();
    const unsigned callbacks = component.frameCallbacks_;
    // A component that overrides only Update has callbacks 4: it waits in starts_ until started_
    // is set, and the next Refresh then moves it to updates_.
    Set(starts_, component, active && !component.started_ && callbacks != 0);
    Set(fixedUpdates_, component,
        active && component.started_ && (callbacks & kFixedUpdateCallback) != 0);
    Set(updates_, component, active && component.started_ && (callbacks & kUpdateCallback) != 0);
    for (std::size_t k = 0; k < kinds_.size(); ++k) {
        if ((component.kinds_ >> k & 1) != 0) Set(kinds_[k]->activeAndEnabled, component, active);
    }
}

const ComponentLists::Kind& ComponentLists::KindOf(std::type_index type,
                                                   bool (*matches)(const Component&)) {
    if (auto found = kindIndex_.find(type); found != kindIndex_.end()) {
        return *kinds_[found->second];
    }
    // Each type takes one bit of the 64-bit kinds_, and a shift by 64 would be undefined.
    if (kinds_.size() == kMaxKinds) {
        throw std::logic_error("a scene can look up at most " + std::to_string(kMaxKinds) +
                               " component types; " + type.name() + " is one more");
    }
    const std::size_t k = kinds_.size();
    kinds_.push_back(std::make_unique<Kind>(Kind{matches, {}, {}}));
    kindIndex_.emplace(type, k);
    Kind& kind = *kinds_[k];
    // Components that joined before this first lookup get their bit and entries here; next_ lies
    // above every order given out, so the walk covers all live ones. Later arrivals are matched in
    // Add.
    for (Component* component : live_.Before(next_)) {
        if (!matches(*component)) continue;
        component->kinds_ |= std::uint64_t{1} << k;
        kind.live.Insert(component->order_, *component);
        if (component->IsActiveAndEnabled()) {
            kind.activeAndEnabled.Insert(component->order_, *component);
        }
    }
    return kind;
}

}  // namespace Halbrook
