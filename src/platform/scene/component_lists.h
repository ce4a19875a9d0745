// The lists a scene keeps of its live components, so that no frame has to look at all of them:
// every live component in creation order; per frame phase, the components that override its
// callback and are active and enabled (for Start: those still waiting for their first frame);
// and per component type looked up (cameras, renderers, widgets, lights...), its live members
// and its active and enabled ones. The scene tells the lists each moment a component's state
// changes; they follow it at once.
#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/ordered_components.h"

namespace Halbrook {

class Component;

class ComponentLists {
  public:
    using Order = OrderedComponents::Order;

    // The components of one looked-up type.
    struct Kind {
        bool (*matches)(const Component&);
        OrderedComponents live;
        OrderedComponents activeAndEnabled;
    };

    // A component that joins the live components (created on, or moved to, a live object).
    void Add(Component& component);
    // A component that leaves them (destroyed, or moved out of the scene).
    void Remove(Component& component);
    // After the component became (in)active or (dis)abled, or had its Start.
    void Refresh(Component& component);

    // The order the next component added will have: a walk that began now ends before it.
    Order NextOrder() const { return next_; }
    const OrderedComponents& Live() const { return live_; }
    const OrderedComponents& Starts() const { return starts_; }
    const OrderedComponents& FixedUpdates() const { return fixedUpdates_; }
    const OrderedComponents& Updates() const { return updates_; }

    // The lists of type T, begun from the live components the first time T is looked up.
    template <class T>
    const Kind& KindOf() {
        return KindOf(typeid(T),
                      [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }

  private:
    static constexpr std::size_t kMaxKinds = 64;  // one bit each in a component's kinds

    const Kind& KindOf(std::type_index type, bool (*matches)(const Component&));
    static void Set(OrderedComponents& list, Component& component, bool member);

    Order next_ = 1;
    OrderedComponents live_;
    OrderedComponents starts_;
    OrderedComponents fixedUpdates_;
    OrderedComponents updates_;
    // Stable addresses: a walk over one kind may look up another for the first time.
    std::vector<std::unique_ptr<Kind>> kinds_;
    std::unordered_map<std::type_index, std::size_t> kindIndex_;
};

}  // namespace Halbrook
