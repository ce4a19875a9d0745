#include "platform/content/component_registry.h"

#include <stdexcept>
#include <utility>

namespace Halbrook {
namespace {

// Filled by static initialisers, so made on first use: whichever file's statics run first.
std::vector<std::pair<std::string, ComponentRegistry::Factory>>& SelfRegistered() {
    static std::vector<std::pair<std::string, ComponentRegistry::Factory>> types;
    return types;
}

}  // namespace

void ComponentRegistry::Register(std::string typeName, Factory factory) {
    if (factories_.contains(typeName)) {
        throw std::logic_error("component type '" + typeName + "' is registered twice");
    }
    factories_.emplace(std::move(typeName), std::move(factory));
}

void ComponentRegistry::AddSelfRegistered(std::string typeName, Factory factory) {
    SelfRegistered().emplace_back(std::move(typeName), std::move(factory));
}

void ComponentRegistry::RegisterSelfRegistered() {
    for (const auto& [typeName, factory] : SelfRegistered())
        Register(typeName, factory);
}

// The map compares with std::less<>, so find takes the string_view directly and no temporary
// string is built.
std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const {
    const auto it = factories_.find(typeName);
    if (it == factories_.end()) return nullptr;
    return it->second();
}

std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> names;
    names.reserve(factories_.size());
    for (const auto& [name, factory] : factories_)
        names.push_back(name);
    return names;
}

}  // namespace Halbrook
