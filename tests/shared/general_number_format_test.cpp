/*
 * Pins the text FormatGeneralNumber gives a float: up to seven significant digits, no trailing
 * zeros, no exponent, and words for infinity and NaN.
 */
#include "shared/general_number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace Halbrook {
namespace {

struct FormatCase {
    float value;
    std::string text;
};

class GeneralNumberFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(GeneralNumberFormatTest, SevenSignificantDigitsWithoutExponent) {
    EXPECT_EQ(FormatGeneralNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, GeneralNumberFormatTest,
    ::testing::Values(FormatCase{45.0f, "45"}, FormatCase{5.5f, "5.5"}, FormatCase{0.0f, "0"},
                      FormatCase{-0.0f, "0"}, FormatCase{-2.25f, "-2.25"}, FormatCase{0.1f, "0.1"},
                      FormatCase{123.4567891f, "123.4568"}, FormatCase{1234567.0f, "1234567"},
                      FormatCase{1e7f, "10000000"}, FormatCase{12345678.0f, "12345680"},
                      FormatCase{1e-5f, "0.00001"}, FormatCase{0.99999994f, "0.9999999"},
                      FormatCase{1.2345678f, "1.234568"}, FormatCase{999999.9375f, "999999.9"},
                      FormatCase{std::numeric_limits<float>::infinity(), "inf"},
                      FormatCase{std::nanf(""), "nan"}));

}  // namespace
}  // namespace Halbrook
