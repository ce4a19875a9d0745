#include "platform/core/random.h"

namespace Halbrook {

void Random::InitState(int32_t seed) {
    seed_ = seed;
    state_[0] = static_cast<uint32_t>(seed);
    for (int i = 1; i < 4; ++i)
        state_[i] = 1812433253u * state_[i - 1] + 1u;
    // An all-zero state would only ever produce zeros.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[3] = 1u;
}

uint32_t Random::Next() {
    uint32_t t = state_[0];
    t ^= t << 11;
    t ^= t >> 8;
    state_[0] = state_[1];
    state_[1] = state_[2];
    state_[2] = state_[3];
    state_[3] ^= (state_[3] >> 19) ^ t;
    return state_[3];
}

float Random::Value() {
    // 23 bits fit a float exactly, and dividing by the largest such value makes 1 reachable.
    return static_cast<float>(Next() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float a, float b) {
    return a + (b - a) * Value();
}

int Random::Range(int a, int b) {
    // Equal bounds return without drawing, so the sequence does not move.
    if (a == b) return a;
    if (b > a) {
        const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
        return static_cast<int>(a + static_cast<int64_t>(Next() % span));
    }
    // Reversed bounds count down from a: Range(5, 2) gives 5, 4 or 3.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(a) - b);
    return static_cast<int>(a - static_cast<int64_t>(Next() % span));
}

int64_t Random::Below(int64_t bound) {
    if (bound <= 1) return 0;
    const uint64_t span = static_cast<uint64_t>(bound);
    if (span <= (uint64_t{1} << 32)) return static_cast<int64_t>(Next() % span);
    const uint64_t high = Next();
    return static_cast<int64_t>(((high << 32) | Next()) % span);
}

int32_t Random::HashSeed(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

}  // namespace Halbrook
