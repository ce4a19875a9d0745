// The remote settings document is taken whole or refused whole, with the reason.
#include "platform/remote/remote_settings_document.h"

#include <gtest/gtest.h>

namespace Halbrook {
namespace {

TEST(RemoteSettingsDocumentTest, HoldsEveryTextUnderItsKey) {
    std::string problem;
    const auto document = RemoteSettingsDocument::Parse(
        R"({"crusherSpeed": "3,4,5,6.5,8", "cannonWeight": "", "x": "\u00e9"})", problem);
    ASSERT_TRUE(document) << problem;
    EXPECT_EQ(document->Size(), 3u);
    EXPECT_EQ(*document->Find("crusherSpeed"), "3,4,5,6.5,8");
    EXPECT_EQ(*document->Find("cannonWeight"), "");
    EXPECT_EQ(*document->Find("x"), "\xc3\xa9");
    EXPECT_EQ(document->Find("trainWeight"), nullptr);
}

struct RefusedCase {
    std::string text;
    const char* problem;
};

class RemoteSettingsDocumentRefusalTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RemoteSettingsDocumentRefusalTest, IsRefusedWholeWithTheReason) {
    std::string problem;
    EXPECT_FALSE(RemoteSettingsDocument::Parse(GetParam().text, problem));
    EXPECT_NE(problem.find(GetParam().problem), std::string::npos) << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Documents, RemoteSettingsDocumentRefusalTest,
    ::testing::Values(RefusedCase{R"({"crusherSpeed": "3,4")", "is not JSON (byte"},
                      RefusedCase{"", "is not JSON"},
                      RefusedCase{"{\"a\": \"\xff\"}", "is not JSON"},
                      RefusedCase{R"({"crusherSpeed": 1e400})", "a number too large to read"},
                      RefusedCase{R"(["3,4,5"])", "the document is an array, not an object"},
                      RefusedCase{R"("3,4,5")", "the document is a string, not an object"},
                      // One value of the wrong type refuses the others with it.
                      RefusedCase{R"({"cannonWeight": "1,2", "crusherSpeed": [3, 4]})",
                                  "the value of \"crusherSpeed\" is an array, not a text"},
                      RefusedCase{R"({"crusherSpeed": 3})", "is a number, not a text"},
                      RefusedCase{R"({"crusherSpeed": null})", "is null, not a text"},
                      RefusedCase{"{\"pad\": \"" +
                                      std::string(RemoteSettingsDocument::kSizeLimit, 'x') + "\"}",
                                  "larger than 64 KB"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) {
        return "Case" + std::to_string(info.index);
    });

}  // namespace
}  // namespace Halbrook
