// The master's limiter: it drops at once to what keeps a loud stretch under the ceiling, comes
// back to the master level over its release, and never goes above the master.
#include "platform/audio/master_limiter.h"

#include <gtest/gtest.h>

namespace Halbrook {
namespace {

TEST(MasterLimiter, DropsAtOnceAndComesBackOverItsRelease) {
    MasterLimiter limiter(4.0f);
    EXPECT_FLOAT_EQ(limiter.Next(0.1f, 0.0f), 4.0f);  // 0.4 at the master: under the ceiling
    EXPECT_FLOAT_EQ(limiter.Next(0.0f, 0.0f), 4.0f);  // silence
    // A blast that could reach 0.87 at unit gain: the gain is 1 at once, in the same call.
    EXPECT_FLOAT_EQ(limiter.Next(MasterLimiter::kCeiling, 0.0f), 1.0f);
    // The blast gone, the gain climbs back: a quarter of the release brings a quarter of 4.
    EXPECT_NEAR(limiter.Next(0.1f, MasterLimiter::kRelease / 4.0f), 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(limiter.Next(0.1f, MasterLimiter::kRelease), 4.0f);
    EXPECT_FLOAT_EQ(limiter.Next(0.1f, MasterLimiter::kRelease), 4.0f);
}

}  // namespace
}  // namespace Halbrook
