#include "shared/difficulty_curve.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/remote/memory_remote_settings.h"

namespace Halbrook::Flow {
namespace {

using Values = std::array<float, DifficultyCurve::kZoneCount>;

// All five differ, so picking a neighbouring zone cannot pass unnoticed, and each is exact as a
// float, so plain equality works.
constexpr Values kAuthored = {4.0f, 5.5f, 7.0f, 9.0f, 12.0f};

// Remembers the default the curve offers, which is its own values as remote text.
class DefaultRecordingRemoteSettings : public IRemoteSettings {
  public:
    std::string GetString(const std::string& key, const std::string& defaultValue) override {
        lastDefault = defaultValue;
        return inner.GetString(key, defaultValue);
    }

    MemoryRemoteSettings inner;
    std::string lastDefault;
};

DifficultyCurve AuthoredCurve(std::string key) {
    DifficultyCurve curve{{-10, 100}};
    curve.remoteSettingsKey = std::move(key);
    curve.difficultyValues = kAuthored;
    return curve;
}

struct ZoneCase {
    float score;
    float expected;
};

class DifficultyCurveZoneTest : public ::testing::TestWithParam<ZoneCase> {};

// A score must be strictly above a zone's lower bound to enter it: 200 still gives 4, 201 gives
// 5.5, and the next steps come above 500, 1000 and 2000. Zero, negative scores and NaN lie in no
// zone and give 0.
TEST_P(DifficultyCurveZoneTest, ZoneBoundsAreExclusiveBelow) {
    const DifficultyCurve curve = AuthoredCurve("");
    EXPECT_EQ(curve.GetValue(GetParam().score), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Scores, DifficultyCurveZoneTest,
                         ::testing::Values(ZoneCase{-5.0f, 0.0f}, ZoneCase{0.0f, 0.0f},
                                           ZoneCase{std::nanf(""), 0.0f}, ZoneCase{0.5f, 4.0f},
                                           ZoneCase{200.0f, 4.0f}, ZoneCase{201.0f, 5.5f},
                                           ZoneCase{500.0f, 5.5f}, ZoneCase{500.5f, 7.0f},
                                           ZoneCase{1000.0f, 7.0f}, ZoneCase{1001.0f, 9.0f},
                                           ZoneCase{2000.0f, 9.0f}, ZoneCase{2001.0f, 12.0f}));

// The expected values are the whole array after the update, including the ones left as authored.
// Items are counted from 1, which leaves 0 free to mean no error.
struct RemoteCase {
    std::string text;
    Values expected;
    // The item the error names, 0 when the text is accepted whole.
    int failingItem;
};

class DifficultyCurveRemoteTest : public ::testing::TestWithParam<RemoteCase> {
  protected:
    // The log is shared between tests, so an error left by another one would upset the count of
    // exactly one.
    void SetUp() override { Log::Clear(); }
    void TearDown() override { Log::Clear(); }
};

// Items before the bad one stay applied and nothing after it is read: "1,,3" sets the first value
// to 1, fails at item 2 and never gets to the 3. A text shorter than the zones is accepted, as
// "1.5,2" changes two values and leaves three.
TEST_P(DifficultyCurveRemoteTest, AppliesItemsUpToTheFirstBadOne) {
    const RemoteCase& param = GetParam();
    MemoryRemoteSettings remote;
    remote.Set("crusherSpeed", param.text);
    DifficultyCurve curve = AuthoredCurve("crusherSpeed");

    curve.CheckForRemoteUpdates(remote);

    EXPECT_EQ(curve.difficultyValues, param.expected);
    const auto errors = Log::Errors();
    if (param.failingItem == 0) {
        EXPECT_TRUE(errors.empty());
    } else {
        // An assertion rather than an expectation, since the lines below index errors[0].
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("\"crusherSpeed\""), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("item " + std::to_string(param.failingItem)), std::string::npos)
            << errors[0];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DifficultyCurveRemoteTest,
    ::testing::Values(
        RemoteCase{"1,2,3,4,5", {1, 2, 3, 4, 5}, 0}, RemoteCase{"1.5,2", {1.5f, 2, 7, 9, 12}, 0},
        RemoteCase{"-3.25", {-3.25f, 5.5f, 7, 9, 12}, 0},
        RemoteCase{"1,,3", {1, 5.5f, 7, 9, 12}, 2}, RemoteCase{"1,2,3,4,5,6", {1, 2, 3, 4, 5}, 6},
        RemoteCase{"1,2,", {1, 2, 7, 9, 12}, 3}, RemoteCase{"", kAuthored, 1},
        RemoteCase{"1,abc,3", {1, 5.5f, 7, 9, 12}, 2}, RemoteCase{"1, 2", {1, 5.5f, 7, 9, 12}, 2},
        RemoteCase{"2x", kAuthored, 1}, RemoteCase{"+2", kAuthored, 1},
        RemoteCase{"1,nan", {1, 5.5f, 7, 9, 12}, 2}, RemoteCase{"1e40", kAuthored, 1},
        // Outside the curve's range of -10 to 100.
        RemoteCase{"1,150,3", {1, 5.5f, 7, 9, 12}, 2}, RemoteCase{"-10.5", kAuthored, 1},
        RemoteCase{"100,-10", {100, -10, 7, 9, 12}, 0}, RemoteCase{"1e9", kAuthored, 1}));

TEST(DifficultyCurveRemote, AValueOutsideTheRangeNamesKeyValueAndRangeOnOneLine) {
    Log::Clear();
    MemoryRemoteSettings remote;
    remote.Set("crusherSpeed", "3,1e9");
    DifficultyCurve curve = AuthoredCurve("crusherSpeed");
    curve.CheckForRemoteUpdates(remote);
    const auto errors = Log::Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("crusherSpeed = 1e+09 is outside its range -10 to 100"),
              std::string::npos)
        << errors[0];
    EXPECT_EQ(errors[0].find('\n'), std::string::npos);
    EXPECT_EQ(curve.difficultyValues[1], 5.5f);
    Log::Clear();
}

// The setting is absent, so the offered default comes back as the answer and is parsed like any
// remote text. Values and text must therefore survive the round trip unchanged.
TEST(DifficultyCurveRemote, AbsentSettingParsesTheCurrentValuesBack) {
    Log::Clear();
    DefaultRecordingRemoteSettings remote;
    DifficultyCurve curve = AuthoredCurve("crusherSpeed");

    curve.CheckForRemoteUpdates(remote);

    EXPECT_EQ(remote.inner.LookupCount(), 1);
    EXPECT_EQ(remote.lastDefault, "4,5.5,7,9,12");
    EXPECT_EQ(curve.difficultyValues, kAuthored);
    EXPECT_TRUE(Log::Errors().empty());
}

// The setting exists under each of these keys, so a lookup would have replaced the values.
// Whitespace alone counts as blank.
TEST(DifficultyCurveRemote, BlankKeyAsksNothing) {
    for (const char* key : {"", " ", " \t\n"}) {
        MemoryRemoteSettings remote;
        remote.Set(key, "1,2,3,4,5");
        DifficultyCurve curve = AuthoredCurve(key);

        curve.CheckForRemoteUpdates(remote);

        EXPECT_EQ(remote.LookupCount(), 0) << '"' << key << '"';
        EXPECT_EQ(curve.difficultyValues, kAuthored) << '"' << key << '"';
    }
}

}  // namespace
}  // namespace Halbrook::Flow
