// Component types by the names content files give them. The game registers its types once at
// start-up, explicitly: no static initialisers, so the set of loadable types is plain to see.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace Halbrook {

class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    void Register() {
        Register(T::kTypeName, [] { return std::make_unique<T>(); });
    }
    // Throws std::logic_error when the name is taken: two types under one name would make
    // content files mean whichever registered first.
    void Register(std::string typeName, Factory factory);

    // A fresh component of the named type; nullptr for a name nobody registered.
    std::unique_ptr<Component> Create(std::string_view typeName) const;
    // Every registered name, in alphabetical order.
    std::vector<std::string> TypeNames() const;

  private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace Halbrook
