// Component types by the names content files give them. The engine's types and most of the
// game's are registered at start-up, in a list. A type can instead register itself in its own
// .cpp file, so that a new kind of component is one file and nothing else to edit:
//
//   namespace {
//   const ComponentRegistration<BollardBehaviour> registration;
//   }
//
// Such types join a registry when RegisterSelfRegistered is called (the game's registry does).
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

    // Every type that registered itself with a ComponentRegistration, as Register does.
    void RegisterSelfRegistered();

    // A fresh component of the named type; nullptr for a name nobody registered.
    std::unique_ptr<Component> Create(std::string_view typeName) const;
    // Every registered name, in alphabetical order.
    std::vector<std::string> TypeNames() const;

    // Where a ComponentRegistration puts its type, before main runs; use that, not this.
    static void AddSelfRegistered(std::string typeName, Factory factory);

  private:
    std::map<std::string, Factory, std::less<>> factories_;
};

// One static of this in a component's .cpp file registers the type with every registry that
// takes the self-registered types. The game's library is linked whole, so a file that nothing
// else refers to still brings its types in.
template <class T>
class ComponentRegistration {
  public:
    ComponentRegistration() {
        ComponentRegistry::AddSelfRegistered(T::kTypeName, [] { return std::make_unique<T>(); });
    }
};

}  // namespace Halbrook
