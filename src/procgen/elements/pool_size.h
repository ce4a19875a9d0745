// How many copies a pool may make of one template. Every copy is built when the scene loads,
// so a size far beyond what a course ever shows would stall the load for minutes, or exhaust
// memory, without a word; content asking for one is refused instead.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Halbrook::ProcGen::Elements {

inline constexpr int kMaxPoolSize = 1000;
// The most copies all the pools of one scene make together (a pool of pieces whose cannons pool
// bullets counts both); the shipped gameplay scene makes 692.
inline constexpr long long kMaxScenePooledCopies = 20000;

// Throws std::invalid_argument naming the field when `size` is outside 0 to kMaxPoolSize.
inline void CheckPoolSize(std::string_view field, int size) {
    if (size < 0 || size > kMaxPoolSize) {
        throw std::invalid_argument("field '" + std::string(field) + "' is " +
                                    std::to_string(size) + "; a pool holds 0 to " +
                                    std::to_string(kMaxPoolSize) + " copies");
    }
}

}  // namespace Halbrook::ProcGen::Elements
