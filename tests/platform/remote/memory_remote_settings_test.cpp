#include "platform/remote/memory_remote_settings.h"

#include <gtest/gtest.h>

namespace Halbrook {
namespace {

TEST(MemoryRemoteSettingsTest, AnswersFromWhatWasSetAndCountsEveryLookup) {
    MemoryRemoteSettings settings;
    settings.Set("crusherSpeed", "4,5");
    EXPECT_EQ(settings.LookupCount(), 0);
    EXPECT_EQ(settings.GetString("crusherSpeed", "1"), "4,5");
    EXPECT_EQ(settings.GetString("coinWeight", "1,2"), "1,2");
    EXPECT_EQ(settings.GetString("crusherSpeed", "1"), "4,5");
    EXPECT_EQ(settings.LookupCount(), 3);
    EXPECT_EQ(settings.Lookups(),
              (std::vector<std::string>{"crusherSpeed", "coinWeight", "crusherSpeed"}));
}

}  // namespace
}  // namespace Halbrook
