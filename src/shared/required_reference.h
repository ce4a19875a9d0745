// Components are wired by the scene and by the composition root; a reference that was never set
// must fail loudly with its owner and field, not as a crash somewhere later. Every layer of the
// game that has such references uses this: the player, the obstacles, the flow, the menus.
#pragma once

#include <stdexcept>
#include <string>

namespace Halbrook {

template <class T>
T& RequiredReference(T* reference, const char* owner, const char* field) {
    if (reference == nullptr) {
        throw std::logic_error(std::string(owner) + "." + field + " is not set");
    }
    return *reference;
}

}  // namespace Halbrook
