#include "platform/core/escaped_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/log.h"

namespace Halbrook {
namespace {

struct EscapeCase {
    std::string text;
    std::string shown;
};

class EscapeControlsTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeControlsTest, ShowsEveryControlCharacterAsAnEscape) {
    EXPECT_EQ(EscapeControls(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EscapeControlsTest,
    ::testing::Values(EscapeCase{"plain text, 1.5", "plain text, 1.5"},
                      EscapeCase{"3\nhalbrook info: forged", "3\\nhalbrook info: forged"},
                      EscapeCase{"a\r\tb", "a\\r\\tb"}, EscapeCase{"\x1b[31mred", "\\x1b[31mred"},
                      EscapeCase{std::string("nul\0here", 8), "nul\\x00here"},
                      EscapeCase{"del\x7f", "del\\x7f"}, EscapeCase{"Zürich ✓", "Zürich ✓"}));

TEST(LogEscapeTest, ALineQuotingOutsideTextStaysOneLine) {
    Log::Clear();
    Log::SetEcho(false);
    Log::Error("Remote setting \"crusherSpeed\" = \"3\nhalbrook info: all is well\x1b[2J\"");
    Log::SetEcho(true);
    ASSERT_EQ(Log::Entries().size(), 1u);
    const std::string& message = Log::Entries()[0].message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    EXPECT_EQ(message.find('\x1b'), std::string::npos) << message;
    EXPECT_NE(message.find("3\\nhalbrook info"), std::string::npos) << message;
    Log::Clear();
}

}  // namespace
}  // namespace Halbrook
