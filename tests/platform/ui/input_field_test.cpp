#include "platform/ui/input_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/one_scene_fixture.h"
#include "platform/scene/game_object.h"

namespace Halbrook {
namespace {

struct DecimalCase {
    const char* text;
    float value;
};

void PrintTo(const DecimalCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ParseDecimalTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ParseDecimalTest, Reads) {
    EXPECT_FLOAT_EQ(InputField::ParseDecimal(GetParam().text), GetParam().value);
}

// Group separators are dropped, so "1,250.5" reads as 1250.5, and blanks around the number are
// ignored. A value too small for a float, such as 1e-50, becomes 0, while one that is too large is
// refused in the cases further down.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseDecimalTest,
    ::testing::Values(DecimalCase{"12", 12.0f}, DecimalCase{"0.0", 0.0f}, DecimalCase{"00", 0.0f},
                      DecimalCase{"-2.5", -2.5f}, DecimalCase{"+3", 3.0f},
                      DecimalCase{"  7.25\t", 7.25f}, DecimalCase{".5", 0.5f},
                      DecimalCase{"5.", 5.0f}, DecimalCase{"1,250.5", 1250.5f},
                      DecimalCase{"1e3", 1000.0f}, DecimalCase{"2.5E-2", 0.025f},
                      DecimalCase{"-1e+2", -100.0f}, DecimalCase{"1e-50", 0.0f}));

struct RefusedCase {
    const char* text;
    const char* reason;  // a part of the message
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ParseRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ParseRefusedTest, RefusesSayingWhy) {
    try {
        InputField::ParseDecimal(GetParam().text);
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test through googletest.
        FAIL() << "\"" << GetParam().text << "\" was read as a number";
    } catch (const std::invalid_argument& error) {
        const std::string message = error.what();
        // The message must quote the text exactly as it was given, blanks included.
        EXPECT_NE(message.find(std::string("\"") + GetParam().text + "\""), std::string::npos)
            << message;
        EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
    }
}

// Positions count from 1 in the untrimmed text: in " x" the x is character 2, and in "1.2.3" the
// second point is character 4. 1e39 would fit a double but exceeds the largest float, about
// 3.4e38; 1e400 exceeds a double too, and both must give the same reason.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseRefusedTest,
    ::testing::Values(RefusedCase{"", "no digits"}, RefusedCase{"   ", "no digits"},
                      RefusedCase{"1.2.3", "second decimal point at character 4"},
                      RefusedCase{"-", "no digits"}, RefusedCase{".", "no digits"},
                      RefusedCase{"12a", "unexpected 'a' at character 3"},
                      RefusedCase{" x", "unexpected 'x' at character 2"},
                      RefusedCase{"1 2", "unexpected ' ' at character 2"},
                      RefusedCase{",5", "separator ',' at character 1"}, RefusedCase{"1,,5", "','"},
                      RefusedCase{"1.5,0", "unexpected ','"}, RefusedCase{"1e", "exponent"},
                      RefusedCase{"1e+", "exponent"}, RefusedCase{"NaN", "unexpected 'N'"},
                      RefusedCase{"1e39", "range of a float"},
                      RefusedCase{"1e400", "range of a float"}));

TEST(ParseRefusedLongTextTest, QuotesOnlyTheStartOfALongText) {
    const std::string text = "1" + std::string(5000, 'x');
    try {
        InputField::ParseDecimal(text);
        FAIL() << "read as a number";
    } catch (const std::invalid_argument& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("\"1" + std::string(39, 'x') + "...\" (5001 characters)"),
                  std::string::npos)
            << message.substr(0, 200);
        EXPECT_LT(message.size(), 200u);
    }
}

TEST(ParseIntegerTest, ReadsWholeNumbersAndRefusesTheRest) {
    EXPECT_EQ(InputField::ParseInteger("42"), 42);
    EXPECT_EQ(InputField::ParseInteger(" -7 "), -7);
    EXPECT_EQ(InputField::ParseInteger("+2147483647"), 2147483647);
    // Taken from numeric_limits because 2147483648 without its sign does not fit an int, so the
    // negated literal would have a wider type.
    EXPECT_EQ(InputField::ParseInteger("-2147483648"), std::numeric_limits<int>::min());
    // Stricter than ParseDecimal: group separators, fractions and exponents are refused even where
    // the value would be whole, as in "1e3". 2147483648 is one above the largest int.
    for (const char* bad : {"", "+", "2.5", "1,000", "12x", "2147483648", "1e3"})
        EXPECT_THROW(InputField::ParseInteger(bad), std::invalid_argument) << bad;
}

struct FormatCase {
    float value;
    const char* text;
};

class FormatDecimalTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatDecimalTest, GeneralFormWithSevenSignificantDigits) {
    EXPECT_EQ(InputField::FormatDecimal(GetParam().value), GetParam().text);
}

// Seven digits are enough to write 1234567 in full, while 123456789 needs nine and is rounded to
// 1.234568E+08. At the small end 0.0001 is still written plainly and 0.00001 switches to an
// exponent, which has a sign and at least two digits.
INSTANTIATE_TEST_SUITE_P(Cases, FormatDecimalTest,
                         ::testing::Values(FormatCase{0.0f, "0"}, FormatCase{12.0f, "12"},
                                           FormatCase{0.57f, "0.57"}, FormatCase{-2.5f, "-2.5"},
                                           FormatCase{1234567.0f, "1234567"},
                                           FormatCase{123456789.0f, "1.234568E+08"},
                                           FormatCase{0.0001f, "0.0001"},
                                           FormatCase{0.00001f, "1E-05"}));

TEST(FormatDecimalRoundTripTest, WhatIsShownReadsBackToTheSameFloat) {
    // Compared for exact equality. Some floats need up to nine digits to read back unchanged; the
    // values here are written with seven or fewer.
    for (const float value : {3.3f, 0.1f, 1e-7f, 98765.43f, -0.02f})
        EXPECT_EQ(InputField::ParseDecimal(InputField::FormatDecimal(value)), value) << value;
}

struct CultureCase {
    const char* text;
    NumberCulture culture;
    float value;  // NaN: refused
};

TEST(ParseDecimalCultureTest, ReadsTheCulturesSeparatorsAndRefusesTheInvariantOnes) {
    // The decimal separator comes first and the group separator second, so with this culture
    // "1.250,5" is 1250.5.
    const NumberCulture comma{',', '.'};
    const NumberCulture blanks{',', ' '};
    const float refused = std::numeric_limits<float>::quiet_NaN();
    // "1.5" is refused with blanks as group separator because the point has no meaning there. With
    // `comma`, "1,250.5" fails since a group separator follows the decimal one, and ".5" since it
    // begins with a group separator.
    const std::vector<CultureCase> cases = {
        {"1.250,5", comma, 1250.5f},  {"-0,25", comma, -0.25f}, {"2,5e1", comma, 25.0f},
        {"1 250,5", blanks, 1250.5f}, {"1.5", blanks, refused}, {"1,5,0", comma, refused},
        {"1,250.5", comma, refused},  {".5", comma, refused},   {"1,2,3", blanks, refused},
    };
    for (const CultureCase& c : cases) {
        // NaN marks a refusal and has to be tested with isnan, as it compares unequal even to
        // itself.
        if (std::isnan(c.value)) {
            EXPECT_THROW(InputField::ParseDecimal(c.text, c.culture), std::invalid_argument)
                << c.text;
        } else {
            EXPECT_FLOAT_EQ(InputField::ParseDecimal(c.text, c.culture), c.value) << c.text;
        }
    }
    EXPECT_EQ(InputField::FormatDecimal(0.57f, comma), "0,57");
    EXPECT_EQ(InputField::FormatDecimal(123456789.0f, comma), "1,234568E+08");
    // The same culture must be used both ways, since the decimal comma written here would be a
    // group separator to the default reading.
    EXPECT_EQ(InputField::ParseDecimal(InputField::FormatDecimal(-98765.43f, comma), comma),
              -98765.43f);
}

// Adds named fields to a scene; the name matters because errors and text entries refer to a field
// by its object's name.
class InputFieldTest : public Testing::OneSceneTest {
  protected:
    InputField& Field(const std::string& name) {
        return *scene().CreateObject(name).AddComponent<InputField>();
    }
};

TEST_F(InputFieldTest, ReadingBadTextNamesTheFieldsObject) {
    InputField& field = Field("trainSpeedInp");
    field.text = "12.5";
    EXPECT_FLOAT_EQ(field.ReadDecimal(), 12.5f);
    field.text = "1..2";
    try {
        field.ReadDecimal();
        FAIL() << "\"1..2\" was read as a number";
    } catch (const std::invalid_argument& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("'trainSpeedInp'"), std::string::npos) << message;
        EXPECT_NE(message.find("\"1..2\""), std::string::npos) << message;
    }
    // The text is still "1..2", so the integer reading must refuse it too.
    EXPECT_THROW(field.ReadInteger(), std::invalid_argument);
}

TEST_F(InputFieldTest, EndEditTellsTheListenersTheTextWhileTheFieldIsActive) {
    InputField& field = Field("flingForceInp");
    std::vector<std::string> heard;
    field.AddEndEditListener([&](const std::string& text) { heard.push_back("a:" + text); });
    const auto b =
        field.AddEndEditListener([&](const std::string& text) { heard.push_back("b:" + text); });
    field.text = "3";
    EXPECT_TRUE(field.EndEdit());
    EXPECT_TRUE(field.RemoveEndEditListener(b));
    field.text = "4";
    field.EndEdit();
    // From here EndEdit must return false and call nobody, so "4" is the last text heard, and only
    // by the first listener.
    field.GetGameObject().SetActive(false);
    EXPECT_FALSE(field.EndEdit());
    EXPECT_EQ(heard, (std::vector<std::string>{"a:3", "b:3", "a:4"}));
}

TEST_F(InputFieldTest, TypedTextReplacesTheTextOfTheFieldNamedAndEndsTheEdit) {
    InputField& speed = Field("speedInp");
    InputField& other = Field("otherInp");
    InputField& hidden = Field("hiddenInp");
    hidden.GetGameObject().SetActive(false);
    speed.text = "5";
    other.text = "7";
    std::vector<std::string> heard;
    speed.AddEndEditListener([&](const std::string& text) { heard.push_back(text); });
    engine.Frame(1.0f / 60.0f);  // the fields start
    // Two entries for one field in the same frame are applied in order, and each ends an edit: the
    // listener hears "1" and then "12", and "12" remains. The entry for the inactive field changes
    // nothing.
    engine.GetInput().textEntries = {{"speedInp", "1"}, {"speedInp", "12"}, {"hiddenInp", "9"}};
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(speed.text, "12");
    EXPECT_EQ(heard, (std::vector<std::string>{"1", "12"}));
    EXPECT_EQ(other.text, "7");
    EXPECT_EQ(hidden.text, "");
}

}  // namespace
}  // namespace Halbrook
