/*
 * Checks how a curve made of time and value keys is read at a given time, and how its keys are
 * kept in order. The table cases put their key lists straight into the curve, so reading has to
 * cope with any order of keys. AddKey's own ordering has a separate test.
 */
#include "platform/render/keyed_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Halbrook {
namespace {

// Bypasses AddKey: the keys stay in the order given, which the out-of-order case depends on.
KeyedCurve CurveOf(std::vector<KeyedCurve::Key> keys) {
    KeyedCurve curve;
    curve.keys = std::move(keys);
    return curve;
}

struct CurveCase {
    const char* what;
    std::vector<KeyedCurve::Key> keys;
    float time;
    float expected;
};

class KeyedCurveEvaluateTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(KeyedCurveEvaluateTest, Reads) {
    EXPECT_NEAR(CurveOf(GetParam().keys).Evaluate(GetParam().time), GetParam().expected, 1e-5f);
}

// The curve rises by 2 per unit of time from 1 to 3 and falls by 4 per unit from 3 to 4, so time
// 3.75 reads 6 - 0.75 * 4 = 3.
const std::vector<KeyedCurve::Key> kRiseAndFall{{1.0f, 2.0f}, {3.0f, 6.0f}, {4.0f, 2.0f}};

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyedCurveEvaluateTest,
    ::testing::Values(CurveCase{"before the first key", kRiseAndFall, -5.0f, 2.0f},
                      CurveCase{"on the first key", kRiseAndFall, 1.0f, 2.0f},
                      CurveCase{"between rising keys", kRiseAndFall, 2.0f, 4.0f},
                      CurveCase{"on an inner key", kRiseAndFall, 3.0f, 6.0f},
                      CurveCase{"between falling keys", kRiseAndFall, 3.75f, 3.0f},
                      CurveCase{"on the last key", kRiseAndFall, 4.0f, 2.0f},
                      CurveCase{"after the last key", kRiseAndFall, 40.0f, 2.0f},
                      CurveCase{"no keys", {}, 3.0f, 0.0f},
                      CurveCase{"one key, before it", {{2.0f, 7.0f}}, -1.0f, 7.0f},
                      CurveCase{"one key, after it", {{2.0f, 7.0f}}, 10.0f, 7.0f},
                      CurveCase{"keys out of order", {{3.0f, 6.0f}, {1.0f, 2.0f}}, 2.5f, 5.0f},
                      CurveCase{"a step: just before it",
                                {{0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 5.0f}, {2.0f, 5.0f}},
                                0.5f,
                                0.5f},
                      CurveCase{"a step: the later key holds from its time",
                                {{0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 5.0f}, {2.0f, 3.0f}},
                                1.0f,
                                5.0f},
                      CurveCase{"a step at the first time",
                                {{1.0f, 1.0f}, {1.0f, 5.0f}, {2.0f, 5.0f}},
                                1.0f,
                                5.0f}),
    [](const auto& info) {
        std::string name;
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so
        // spaces, commas and colons are replaced. The cast matters because isalnum is undefined
        // for negative char values.
        for (const char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(KeyedCurveTest, NanTimeReadsAsNan) {
    EXPECT_TRUE(std::isnan(CurveOf(kRiseAndFall).Evaluate(std::nanf(""))));
}

TEST(KeyedCurveTest, AddKeyKeepsTimeOrderAndPutsEqualTimesLast) {
    KeyedCurve curve;
    // The second key at time 2 must land behind the first, because the later of two equal keys is
    // the one that holds from that time on.
    curve.AddKey(2.0f, 20.0f);
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(2.0f, 99.0f);
    curve.AddKey(1.0f, 10.0f);
    ASSERT_EQ(curve.keys.size(), 4u);
    EXPECT_EQ(curve.keys[0].time, 0.0f);
    EXPECT_EQ(curve.keys[1].time, 1.0f);
    EXPECT_EQ(curve.keys[2].value, 20.0f);
    EXPECT_EQ(curve.keys[3].value, 99.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5.0f);
}

}  // namespace
}  // namespace Halbrook
