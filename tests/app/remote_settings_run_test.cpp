// The game played headless on remote settings served over HTTPS from 127.0.0.1: the crusher
// runs at the served speeds, and the report says where each setting came from.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "headless_run_support.h"
#include "platform/prefs/temp_directory.h"
#include "platform/remote/test_certificate_authority.h"
#include "platform/remote/test_https_server.h"

namespace Halbrook {
namespace {

using Testing::HeadlessRun;
using Testing::kOneFling;
using Testing::RunHeadless;

class RemoteSettingsRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* trusted = std::getenv("SSL_CERT_FILE");
        if (trusted != nullptr) savedTrust = trusted;
        // The game run below trusts the test's authority as it would the system's store.
        setenv("SSL_CERT_FILE", authority.CertificateFile().c_str(), 1);
        server.Routes().Get(
            "/halbrook.json", [](const httplib::Request&, httplib::Response& response) {
                response.set_header("ETag", "\"fast\"");
                // A crusher far faster than the scene's own 3 to 8 m/s.
                response.set_content(R"({"crusherSpeed": "40,40,40,40,40"})", "application/json");
            });
        server.Start();
    }
    void TearDown() override {
        if (savedTrust) {
            setenv("SSL_CERT_FILE", savedTrust->c_str(), 1);
        } else {
            unsetenv("SSL_CERT_FILE");
        }
    }

    HeadlessRun Run(const std::vector<std::string>& extra) const {
        std::vector<std::string> arguments = {"--scene",  "1",   "--seed",  "served",
                                              "--frames", "400", "--prefs", prefsPath};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return RunHeadless(kOneFling, arguments);
    }

    static std::string SourceOf(const HeadlessRun& run, const std::string& key) {
        const std::string entry = "{\"key\": \"" + key + "\", \"source\": \"";
        const auto at = run.report.find(entry);
        if (at == std::string::npos) return "<not reported>";
        const auto start = at + entry.size();
        return run.report.substr(start, run.report.find('"', start) - start);
    }

    Testing::TestCertificateAuthority authority;
    Testing::TestHttpsServer server{authority.Issue("localhost", "IP:127.0.0.1")};
    Testing::TempDirectory directory;
    const std::string prefsPath = directory.File("prefs.db");
    std::optional<std::string> savedTrust;
};

TEST_F(RemoteSettingsRunTest, TheCrusherRunsAtTheServedSpeedsFromTheKeptCopyOn) {
    const HeadlessRun shipped = Run({});
    ASSERT_EQ(shipped.exitCode, 0) << shipped.errors;
    EXPECT_EQ(shipped.StringField("state"), "Running");
    EXPECT_EQ(shipped.report.find("remoteSettings"), std::string::npos);

    // A fresh install's crusher may start before the document arrives; the run keeps it.
    const std::string address = server.Url("/halbrook.json");
    const HeadlessRun first = Run({"--remote-settings", address});
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    EXPECT_TRUE(first.EventNames("log").empty()) << first.report;
    const std::string firstSource = SourceOf(first, "crusherSpeed");
    EXPECT_TRUE(firstSource == "network" || firstSource == "default") << firstSource;
    EXPECT_EQ(SourceOf(first, "cannonWeight"), "default");

    // From the next start on the served curve holds at once, kept or fetched again.
    const HeadlessRun next = Run({"--remote-settings", address});
    ASSERT_EQ(next.exitCode, 0) << next.errors;
    const std::string nextSource = SourceOf(next, "crusherSpeed");
    EXPECT_TRUE(nextSource == "cache" || nextSource == "network") << nextSource;
    EXPECT_EQ(next.StringField("state"), "Stopped") << "the fast crusher caught the player";
    EXPECT_EQ(next.EventNames("state"), (std::vector<std::string>{"Start", "Running", "Stopped"}));
    EXPECT_TRUE(next.EventNames("log").empty()) << next.report;
}

// The file form stays for development: no fetch, no cache, and no sources in the report.
TEST_F(RemoteSettingsRunTest, AFileGivenInsteadOfAnAddressIsReadAsTheShippedOneIs) {
    const std::string file = directory.File("remote_settings.txt");
    Testing::WriteFile(file, "crusherSpeed = 40,40,40,40,40\n");
    const HeadlessRun run = Run({"--remote-settings", file});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.StringField("state"), "Stopped");
    EXPECT_EQ(run.report.find("remoteSettings"), std::string::npos);
}

TEST_F(RemoteSettingsRunTest, AServerThatCannotBeTrustedLeavesTheShippedSpeedsAndSaysSo) {
    // The system's store does not hold the test's authority.
    unsetenv("SSL_CERT_FILE");
    const HeadlessRun run = Run({"--remote-settings", server.Url("/halbrook.json")});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.StringField("state"), "Running");
    EXPECT_EQ(SourceOf(run, "crusherSpeed"), "default");
    const std::vector<std::string> logs = run.EventNames("log");
    ASSERT_EQ(logs.size(), 1u) << run.report;
    EXPECT_NE(logs.front().find("the server's certificate is not trusted"), std::string::npos)
        << logs.front();
}

}  // namespace
}  // namespace Halbrook
