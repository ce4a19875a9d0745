// A scene's list of the components of one type, as a range of T* in creation order. It is a
// walk (OrderedComponents::Walk): the loop's body may enable, disable, create or destroy
// components, and the loop goes on as the scene's own walks do.
#pragma once

#include <type_traits>
#include <vector>

#include "platform/scene/ordered_components.h"

namespace Halbrook {

class Component;

template <class T>
class ComponentsOf {
  public:
    class Iterator {
      public:
        T* operator*() const { return static_cast<T*>(*cursor_); }
        Iterator& operator++() {
            ++cursor_;
            return *this;
        }
        bool operator==(OrderedComponents::Cursor::End end) const { return cursor_ == end; }

      private:
        friend class ComponentsOf;
        explicit Iterator(OrderedComponents::Cursor cursor) : cursor_(cursor) {}

        OrderedComponents::Cursor cursor_;
    };

    explicit ComponentsOf(OrderedComponents::Walk walk) : walk_(walk) {
        static_assert(std::is_base_of_v<Component, T>, "the scene lists components only");
    }

    Iterator begin() const { return Iterator(walk_.begin()); }
    OrderedComponents::Cursor::End end() const { return {}; }

    // The first one, or nullptr.
    T* First() const {
        const Iterator first = begin();
        return first == end() ? nullptr : *first;
    }
    std::vector<T*> ToVector() const {
        std::vector<T*> all;
        for (T* component : *this)
            all.push_back(component);
        return all;
    }

  private:
    OrderedComponents::Walk walk_;
};

}  // namespace Halbrook
