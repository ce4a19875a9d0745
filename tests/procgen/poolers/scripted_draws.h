// Generation draws given in advance, with a journal of every draw asked for, so that tests can
// feed the exact values a layout needs and check the order of the draws.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "procgen/poolers/i_random_draws.h"

namespace Halbrook::ProcGen::Testing {

class ScriptedDraws final : public Poolers::IRandomDraws {
  public:
    std::deque<float> floats;
    // The integer draws and the weighted choices' draws, in the order asked for.
    std::deque<std::int64_t> ints;
    // Given once `floats` is used up.
    float restFloat = 1.0f;
    // "float a b" and "int a b" per draw, in order; fakes may write their own entries here.
    std::vector<std::string> journal;

    float Range(float a, float b) override {
        Write("float", a, b);
        if (floats.empty()) return restFloat;
        const float value = floats.front();
        floats.pop_front();
        EXPECT_TRUE(value >= a && value <= b)
            << value << " scripted for a draw from " << a << " to " << b;
        return value;
    }

    // Like the engine's: a when b equals a, and the lowest value once `ints` is used up.
    int Range(int a, int b) override {
        Write("int", a, b);
        if (a == b || ints.empty()) return a;
        const int value = static_cast<int>(ints.front());
        ints.pop_front();
        EXPECT_TRUE(value >= a && value < b)
            << value << " scripted for a draw from " << a << " below " << b;
        return value;
    }

    // The weighted choice's draw: from `ints` too, journalled as "below bound".
    std::int64_t Below(std::int64_t bound) override {
        journal.push_back("below " + std::to_string(bound));
        if (bound <= 1 || ints.empty()) return 0;
        const std::int64_t value = ints.front();
        ints.pop_front();
        EXPECT_TRUE(value >= 0 && value < bound) << value << " scripted for a draw below " << bound;
        return value;
    }

    int Count(const std::string& prefix) const {
        int count = 0;
        for (const std::string& entry : journal) {
            if (entry.rfind(prefix, 0) == 0) ++count;
        }
        return count;
    }

  private:
    template <class T>
    void Write(const char* kind, T a, T b) {
        std::ostringstream entry;
        entry << kind << ' ' << a << ' ' << b;
        journal.push_back(entry.str());
    }
};

}  // namespace Halbrook::ProcGen::Testing
