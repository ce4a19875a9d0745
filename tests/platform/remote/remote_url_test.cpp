// Which addresses the game fetches its remote settings from, and what its logs show of them.
#include "platform/remote/remote_url.h"

#include <gtest/gtest.h>

namespace Halbrook {
namespace {

struct UrlCase {
    const char* text;
    // Empty: refused, with a problem containing `problem`.
    const char* forLog;
    const char* target;
    const char* problem;
};

class RemoteUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(RemoteUrlTest, AcceptsHttpsAndLoopbackHttpOnly) {
    const UrlCase& expected = GetParam();
    std::string problem;
    const std::optional<RemoteUrl> url = RemoteUrl::Parse(expected.text, problem);
    if (*expected.forLog == '\0') {
        EXPECT_FALSE(url) << expected.text;
        EXPECT_NE(problem.find(expected.problem), std::string::npos) << problem;
        return;
    }
    ASSERT_TRUE(url) << problem;
    EXPECT_EQ(url->ForLog(), expected.forLog);
    EXPECT_EQ(url->Target(), expected.target);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, RemoteUrlTest,
    ::testing::Values(
        UrlCase{"https://settings.example.com/halbrook.json",
                "https://settings.example.com:443/halbrook.json", "/halbrook.json", ""},
        UrlCase{"HTTPS://Settings.Example.com:8443", "https://settings.example.com:8443/", "/", ""},
        // The query may carry an access token: it is sent, never shown.
        UrlCase{"https://cdn.example/s.json?token=secret#top", "https://cdn.example:443/s.json",
                "/s.json?token=secret", ""},
        UrlCase{"http://127.0.0.1:8080/s.json", "http://127.0.0.1:8080/s.json", "/s.json", ""},
        UrlCase{"http://127.9.9.9/s.json", "http://127.9.9.9:80/s.json", "/s.json", ""},
        UrlCase{"http://localhost:81/s", "http://localhost:81/s", "/s", ""},
        UrlCase{"http://[::1]:81/s", "http://[::1]:81/s", "/s", ""},
        UrlCase{"http://settings.example.com/s.json", "", "", "plain http is accepted only"},
        UrlCase{"http://128.0.0.1/s.json", "", "", "plain http is accepted only"},
        UrlCase{"http://[::2]/s.json", "", "", "plain http is accepted only"},
        UrlCase{"ftp://example.com/s.json", "", "", "scheme 'ftp' is not https"},
        UrlCase{"settings.json", "", "", "not an http:// or https:// address"},
        UrlCase{"https://user:secret@example.com/s", "", "", "user name or password"},
        UrlCase{"https://example.com:0/s", "", "", "port '0'"},
        UrlCase{"https://example.com:99999/s", "", "", "port '99999'"},
        UrlCase{"https:///s.json", "", "", "names no host"},
        UrlCase{"https://exa mple.com/s", "", "", "blanks or control characters"}),
    [](const ::testing::TestParamInfo<UrlCase>& info) {
        return "Case" + std::to_string(info.index);
    });

TEST(RemoteUrlResolveTest, ARedirectMayGoToAPathOrAnAddressThatParses) {
    std::string problem;
    const RemoteUrl from = *RemoteUrl::Parse("https://a.example/one.json?k=1", problem);
    EXPECT_EQ(from.Resolve("/two.json", problem)->ForLog(), "https://a.example:443/two.json");
    EXPECT_EQ(from.Resolve("https://b.example/three.json", problem)->Host(), "b.example");
    EXPECT_FALSE(from.Resolve("http://b.example/plain.json", problem));
    EXPECT_NE(problem.find("plain http"), std::string::npos);
    EXPECT_FALSE(from.Resolve("relative.json", problem));
    EXPECT_FALSE(from.Resolve("//b.example/x", problem));
}

}  // namespace
}  // namespace Halbrook
