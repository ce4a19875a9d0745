// Components kept in their scene's creation order, and walks over them that the walk's own
// callbacks may change. A scene's per-phase lists (who takes Start, FixedUpdate, Update) and its
// per-type lists (cameras, renderers, widgets...) are of this kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Halbrook {

class Component;

class OrderedComponents {
    struct Entry;

  public:
    // A component's place in its scene's creation order: a later component has a larger one.
    using Order = std::uint64_t;

    // Adding what is there already, or removing what is not, does nothing.
    void Insert(Order order, Component& component);
    void Remove(Order order);
    std::size_t Size() const { return entries_.size(); }

    // Stands on one component of a walk; see Walk.
    class Cursor {
      public:
        struct End {};

        Component* operator*() const { return (*entries_)[index_].component; }
        Cursor& operator++();
        bool operator==(End) const {
            return index_ >= entries_->size() || (*entries_)[index_].order >= end_;
        }

      private:
        friend class OrderedComponents;
        Cursor(const std::vector<Entry>& entries, Order end);

        const std::vector<Entry>* entries_;
        std::size_t index_ = 0;
        Order at_ = 0;  // the order of the component the cursor stands on
        Order end_;
    };

    // The components made before `end`, in creation order, for a range-for. The list may change
    // while it is walked: a component is visited when it is in the list at the moment the walk
    // reaches its place. One removed before then is skipped, one added back before then is
    // visited; one added behind the walk's place, or made at `end` or later, is not.
    class Walk {
      public:
        Cursor begin() const { return Cursor(*entries_, end_); }
        Cursor::End end() const { return {}; }

      private:
        friend class OrderedComponents;
        Walk(const std::vector<Entry>& entries, Order end) : entries_(&entries), end_(end) {}

        const std::vector<Entry>* entries_;
        Order end_;
    };
    Walk Before(Order end) const { return Walk(entries_, end); }

  private:
    struct Entry {
        Order order;
        Component* component;
    };

    std::vector<Entry>::const_iterator Find(Order order) const;

    std::vector<Entry> entries_;  // by order
};

}  // namespace Halbrook
