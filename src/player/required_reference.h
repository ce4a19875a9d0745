// The player's components are wired by the scene and by the composition root; a reference that
// was never set must fail loudly with its owner and field, not as a crash somewhere later.
#pragma once

#include <stdexcept>
#include <string>

template <class T>
T& RequiredReference(T* reference, const char* owner, const char* field) {
    if (reference == nullptr) {
        throw std::logic_error(std::string(owner) + "." + field + " is not set");
    }
    return *reference;
}
