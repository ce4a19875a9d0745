// The remote settings fetched over HTTPS from a server the test starts on 127.0.0.1 with a
// certificate authority of its own: a good document answers once it has arrived and is kept;
// an unchanged one is not fetched again; every way the fetch can fail leaves the game on the
// kept copy or its own settings, with one error line that says why.
#include "platform/remote/http_remote_settings.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/httplib_transport.h"
#include "platform/remote/remote_settings_cache.h"
#include "platform/remote/test_certificate_authority.h"
#include "platform/remote/test_https_server.h"
#include "shared/difficulty_curve.h"

namespace Halbrook {
namespace {

using Testing::TestCertificateAuthority;
using Testing::TestHttpsServer;

// This document and the kept one disagree on crusherSpeed, so the value alone tells which one
// answered. Only this one has cannonWeight, which shows what happens to a key the kept copy lacks.
constexpr const char* kServed = R"({"crusherSpeed": "20,21,22,23,24", "cannonWeight": "1,2"})";
// The quotes are part of an ETag, and the server route compares the header with this text exactly.
constexpr const char* kServedETag = "\"served-1\"";
constexpr const char* kKept = R"({"crusherSpeed": "7,7,7,7,7"})";

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort() {
    const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still zero here, which asks the system to pick a free one; getsockname then
    // reads back which one it chose. The socket never listens and is closed before the number is
    // returned, so a connection to it is refused.
    bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length);
    close(socketFd);
    return ntohs(address.sin_port);
}

std::vector<std::string> RemoteErrors() {
    std::vector<std::string> found;
    for (const std::string& error : Log::Errors()) {
        if (error.starts_with("Remote settings")) found.push_back(error);
    }
    return found;
}

// The authority and both servers are static and shared by a suite, since they are needed by many
// tests, while prefs is a plain member and so starts empty for each test, like a fresh install.
class HttpRemoteSettingsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const char* trusted = std::getenv("SSL_CERT_FILE");
        // Copied into a string, because the pointer from getenv may no longer be valid once setenv
        // changes the variable.
        savedTrust = trusted ? std::optional<std::string>(trusted) : std::nullopt;
        // The derived failure suite runs this set-up again on the same static members. Without the
        // reset, a flag left true by an earlier tear-down would make the slow route answer at
        // once.
        slowReleased = false;
        authority = new TestCertificateAuthority();
        // OpenSSL takes its default authority file from this variable, so it has to be set before
        // a test starts a fetch.
        setenv("SSL_CERT_FILE", authority->CertificateFile().c_str(), 1);
        server = new TestHttpsServer(authority->Issue("localhost", "IP:127.0.0.1"));
        AddRoutes(server->Routes());
        server->Start();
        // Issued by the same authority but for another name, so the host name is the only thing
        // wrong with this certificate.
        otherHost = new TestHttpsServer(authority->Issue("other", "DNS:other.example"));
        AddRoutes(otherHost->Routes());
        otherHost->Start();
    }

    static void TearDownTestSuite() {
        {
            // The flag is set and the waiters woken before the servers are deleted, so a handler
            // still waiting in the slow route returns now instead of holding on for the rest of
            // its ten seconds.
            const std::lock_guard lock(slowMutex);
            slowReleased = true;
        }
        slowReleasedChanged.notify_all();
        delete otherHost;
        delete server;
        delete authority;
        if (savedTrust) {
            setenv("SSL_CERT_FILE", savedTrust->c_str(), 1);
        } else {
            unsetenv("SSL_CERT_FILE");
        }
    }

    static void AddRoutes(httplib::Server& routes) {
        routes.Get("/settings.json",
                   [](const httplib::Request& request, httplib::Response& response) {
                       // A client holding this ETag gets a bare 304. One that sends no ETag, or
                       // that of the kept copy, gets the whole document.
                       if (request.get_header_value("If-None-Match") == kServedETag) {
                           response.status = 304;
                           return;
                       }
                       response.set_header("ETag", kServedETag);
                       response.set_content(kServed, "application/json");
                   });
        routes.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(slowMutex);
            // Ten seconds is well past the client's limit of 1.5 s, so the client gives up first.
            // The wait lets go of the mutex, which the tear-down needs in order to set the flag.
            slowReleasedChanged.wait_for(lock, std::chrono::seconds(10),
                                         [] { return slowReleased; });
            response.set_content(kServed, "application/json");
        });
        routes.Get("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("{}", "application/json");
        });
        routes.Get("/loop", [](const httplib::Request&, httplib::Response& response) {
            // Points back at itself, so only the client's redirect limit ends the chain.
            response.set_redirect("/loop");
        });
        routes.Get("/malformed", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"crusherSpeed": "20,21)", "application/json");
        });
        routes.Get("/wrong-type", [](const httplib::Request&, httplib::Response& response) {
            // Valid JSON this time, so the fetch must fail on the type of the value and not on
            // parsing.
            response.set_content(R"({"crusherSpeed": [20, 21]})", "application/json");
        });
        routes.Get("/huge", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(HugeDocument(), "application/json");
        });
        // Without a length announced, the body is cut off as it arrives.
        routes.Get("/huge-chunked", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider(
                "application/json", [](std::size_t, httplib::DataSink& sink) {
                    const std::string document = HugeDocument();
                    // The document is 71716 bytes: 17 pieces of 4096 and a last one of 2084. The
                    // first 16 pieces add up to exactly 64 KB, so the 17th is the one that crosses
                    // the client's limit. A failed write means the client has gone, and returning
                    // false ends the response.
                    for (std::size_t at = 0; at < document.size(); at += 4096) {
                        if (!sink.write(document.data() + at,
                                        std::min<std::size_t>(4096, document.size() - at)))
                            return false;
                    }
                    sink.done();
                    return true;
                });
        });
    }

    // Well-formed JSON with a usable crusherSpeed, padded with 70 KB of filler, so size is the
    // only reason to refuse it.
    static std::string HugeDocument() {
        return R"({"crusherSpeed": "20,21", "pad": ")" + std::string(70 * 1024, 'x') + "\"}";
    }

    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override { Log::SetEcho(true); }

    // Puts a copy in prefs as an earlier run would have left it. It is filed under the address, so
    // a test must pass the same address here and to the settings object, and call this before
    // creating that object. Parse's result is dereferenced unchecked, which relies on kKept being
    // a valid document.
    void Keep(const std::string& address) {
        std::string problem;
        RemoteSettingsCache(prefs).Store(address, *RemoteSettingsDocument::Parse(kKept, problem),
                                         "\"kept\"");
    }

    std::unique_ptr<HttpRemoteSettings> Start(const std::string& address) {
        return std::make_unique<HttpRemoteSettings>(address, prefs,
                                                    std::make_unique<HttplibTransport>());
    }

    // Finds where the answer for a key came from, so the key must have been asked for first.
    // ADD_FAILURE marks the test as failed but does not stop it, hence the value returned after
    // it.
    static RemoteValueSource SourceOf(const HttpRemoteSettings& remote, const std::string& key) {
        for (const HttpRemoteSettings::Answer& answer : remote.Answers()) {
            if (answer.key == key) return answer.source;
        }
        ADD_FAILURE() << key << " was never asked for";
        return RemoteValueSource::Default;
    }

    static inline TestCertificateAuthority* authority = nullptr;
    static inline TestHttpsServer* server = nullptr;
    static inline TestHttpsServer* otherHost = nullptr;
    static inline std::optional<std::string> savedTrust;
    static inline std::mutex slowMutex;
    static inline std::condition_variable slowReleasedChanged;
    static inline bool slowReleased = false;

    MemoryPrefs prefs;
};

// A transport that answers only when the test lets it, so the test sees the game's side while
// the fetch is still under way.
class HeldTransport final : public IHttpTransport {
  public:
    HttpResponse Get(const HttpRequest& request) override {
        std::unique_lock lock(mutex_);
        // Recorded before the wait, so the request is there to read while the answer is still held
        // back.
        asked_ = request;
        // Waiting gives up the mutex, so Asked and Release can take it meanwhile. Because the flag
        // is kept, a Release that comes before the fetch thread gets here is not lost.
        releasedChanged_.wait(lock, [this] { return released_; });
        return {{}, 200, kServed, kServedETag};
    }
    // What the game asked for, once it has asked.
    HttpRequest Asked() {
        // Gives an empty request if Get has not run yet; the test reads it only after
        // WaitForFetch.
        const std::lock_guard lock(mutex_);
        return asked_;
    }
    void Release() {
        {
            const std::lock_guard lock(mutex_);
            released_ = true;
        }
        releasedChanged_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable releasedChanged_;
    bool released_ = false;
    HttpRequest asked_;
};

TEST_F(HttpRemoteSettingsTest, AnOwnerThatAsksDuringTheFetchGetsTheKeptCopyAtOnce) {
    const std::string address = "https://settings.example/halbrook.json";
    Keep(address);
    auto transport = std::make_unique<HeldTransport>();
    // Taken before the pointer is moved into the settings object, which owns the transport from
    // then on; the reference is good only as long as that object lives.
    HeldTransport& held = *transport;
    HttpRemoteSettings remote(address, prefs, std::move(transport));

    // The transport has not answered and cannot until released: the ask did not wait for it.
    EXPECT_EQ(remote.GetString("crusherSpeed", "3,4"), "7,7,7,7,7");
    // The kept copy has no cannonWeight, so the caller's default answers for that key alone.
    EXPECT_EQ(remote.GetString("cannonWeight", "1,1"), "1,1");
    EXPECT_EQ(SourceOf(remote, "crusherSpeed"), RemoteValueSource::Cache);
    EXPECT_EQ(SourceOf(remote, "cannonWeight"), RemoteValueSource::Default);

    held.Release();
    remote.WaitForFetch();
    const HttpRequest asked = held.Asked();
    EXPECT_EQ(asked.url.ForLog(), "https://settings.example:443/halbrook.json");
    // The kept copy's ETag goes out with the request, which is what lets a server answer 304.
    EXPECT_EQ(asked.ifNoneMatch, "\"kept\"");
    // The failure cases below count on these three limits: their log lines speak of 1.5 s, 64 KB
    // and 5 redirects.
    EXPECT_EQ(asked.timeLimit, std::chrono::milliseconds(1500));
    EXPECT_EQ(asked.sizeLimit, 64u * 1024u);
    EXPECT_EQ(asked.redirectLimit, 5);
    EXPECT_EQ(remote.GetString("crusherSpeed", "3,4"), "20,21,22,23,24");
    EXPECT_EQ(remote.GetString("cannonWeight", "1,1"), "1,2");
    // The same key was reported as Cache before the fetch ended. SourceOf returns the first match,
    // so this also shows that a later ask updates the recorded answer instead of adding a second
    // one behind it.
    EXPECT_EQ(SourceOf(remote, "crusherSpeed"), RemoteValueSource::Network);
    EXPECT_EQ(SourceOf(remote, "cannonWeight"), RemoteValueSource::Network);
    EXPECT_TRUE(Log::Errors().empty());
}

// The crusher's curve asks at its start: the first start of a fresh install may come before the
// document, the next one after it has arrived, and the start after that on the kept copy, which
// the server confirms unchanged (304) rather than sending again.
TEST_F(HttpRemoteSettingsTest, AServedCurveAppliesAtTheNextCurveStartAndIsKeptForTheNextRun) {
    const std::string address = server->Url("/settings.json");
    Flow::DifficultyCurve curve{{0.5, 100}};
    curve.remoteSettingsKey = "crusherSpeed";
    curve.difficultyValues = {3, 4, 5, 6.5f, 8};
    {
        auto remote = Start(address);
        remote->WaitForFetch();
        curve.CheckForRemoteUpdates(*remote);
        EXPECT_EQ(SourceOf(*remote, "crusherSpeed"), RemoteValueSource::Network);
    }
    EXPECT_EQ(curve.difficultyValues, (std::array<float, 5>{20, 21, 22, 23, 24}));
    EXPECT_EQ(curve.GetValue(1500), 23.0f);
    EXPECT_EQ(prefs.GetText("RemoteSettings_Document"), kServed);
    EXPECT_EQ(prefs.GetText("RemoteSettings_ETag"), kServedETag);

    Log::Clear();
    Flow::DifficultyCurve nextRun{{0.5, 100}};
    nextRun.remoteSettingsKey = "crusherSpeed";
    auto remote = Start(address);
    remote->WaitForFetch();
    nextRun.CheckForRemoteUpdates(*remote);
    EXPECT_EQ(nextRun.difficultyValues, (std::array<float, 5>{20, 21, 22, 23, 24}));
    EXPECT_EQ(SourceOf(*remote, "crusherSpeed"), RemoteValueSource::Cache);
    EXPECT_TRUE(Log::Errors().empty());
    ASSERT_FALSE(Log::Entries().empty());
    EXPECT_NE(Log::Entries().back().message.find("not modified, the kept copy stays"),
              std::string::npos)
        << Log::Entries().back().message;
}

struct FailureCase {
    const char* name;
    // A path on the test's server; "other-host" and "closed" stand for the server whose
    // certificate names another host and for a port nothing listens on.
    const char* path;
    // A piece of text that the single error line must contain.
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// type. Without it, a failing test would print the struct's raw bytes.
void PrintTo(const FailureCase& failure, std::ostream* out) {
    *out << failure.name;
}

class HttpRemoteSettingsFailureTest
    : public HttpRemoteSettingsTest,
      public ::testing::WithParamInterface<std::tuple<FailureCase, bool>> {
  protected:
    // The "closed" case picks a new port on each call, so a test should call this once and reuse
    // the result.
    std::string Address() const {
        const std::string path = std::get<0>(GetParam()).path;
        // Added to every address so that the test can check that the query never shows up in the
        // log.
        const std::string query = "?token=secret";
        if (path == "other-host") return otherHost->Url("/settings.json" + query);
        if (path == "closed")
            return "https://127.0.0.1:" + std::to_string(ClosedPort()) + "/settings.json" + query;
        return server->Url(path + query);
    }
};

TEST_P(HttpRemoteSettingsFailureTest, LeavesTheGameOnWhatItHadWithOneClearLogLine) {
    const auto& [failure, kept] = GetParam();
    // Held in a variable because the copy must be kept under the very address that is then
    // fetched.
    const std::string address = Address();
    if (kept) Keep(address);
    auto remote = Start(address);
    const std::string expected = kept ? "7,7,7,7,7" : "3,4,5,6.5,8";
    // The fetch may still be running or may already have failed at this point; the answer has to
    // be the same either way.
    EXPECT_EQ(remote->GetString("crusherSpeed", "3,4,5,6.5,8"), expected);

    remote->WaitForFetch();
    EXPECT_EQ(remote->GetString("crusherSpeed", "3,4,5,6.5,8"), expected);
    EXPECT_EQ(SourceOf(*remote, "crusherSpeed"),
              kept ? RemoteValueSource::Cache : RemoteValueSource::Default);
    const std::vector<std::string> errors = RemoteErrors();
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(Log::Errors());
    const std::string& line = errors.front();
    EXPECT_NE(line.find(failure.reason), std::string::npos) << line;
    EXPECT_NE(
        line.find(kept ? "the copy kept from an earlier start" : "the settings it ships with"),
        std::string::npos)
        << line;
    EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    // RemoteErrors counts only lines with its own prefix; this makes sure the failure logged no
    // other error either.
    EXPECT_EQ(Log::Errors().size(), 1u);
    // A failed fetch must not touch the store: a kept document stays as it was, and a fresh
    // install still has none.
    EXPECT_EQ(prefs.GetText("RemoteSettings_Document", "none"), kept ? kKept : "none");
}

// Nine failures, each with and without a kept copy, make 18 tests.
INSTANTIATE_TEST_SUITE_P(
    Failures, HttpRemoteSettingsFailureTest,
    ::testing::Combine(
        ::testing::Values(FailureCase{"ServerDown", "closed", "cannot connect to 127.0.0.1:"},
                          FailureCase{"SlowPastTheLimit", "/slow", "no answer within 1.5 s"},
                          FailureCase{"ServerError", "/broken", "the server answered 500"},
                          FailureCase{"RedirectLoop", "/loop", "more than 5 redirects"},
                          FailureCase{"MalformedJson", "/malformed", "the document is not JSON"},
                          FailureCase{"WrongType", "/wrong-type",
                                      "the value of \"crusherSpeed\" is an array, not a text"},
                          FailureCase{"Oversized", "/huge", "the document is larger than 64 KB"},
                          FailureCase{"OversizedUnannounced", "/huge-chunked",
                                      "the document is larger than 64 KB"},
                          FailureCase{"CertificateForAnotherHost", "other-host",
                                      "the server's certificate is not for the host 127.0.0.1"}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<FailureCase, bool>>& info) {
        // Gives names such as ServerDownWithAKeptCopy. GoogleTest needs them unique and made of
        // letters, digits or underscores, so a new case name must not contain blanks or dashes.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "WithAKeptCopy" : "OnAFreshInstall");
    });

TEST_F(HttpRemoteSettingsTest, AnAddressThatIsNotHttpsIsRefusedWithoutFetching) {
    const std::string address = "http://settings.example.com/halbrook.json";
    // A copy is kept for this very address, yet the answer below is the caller's 3,4 and not
    // 7,7,7,7,7: a refused address does not get its kept copy either.
    Keep(address);
    HttpRemoteSettings remote(address, prefs, std::make_unique<HttplibTransport>());
    // Must return even though no fetch was started.
    remote.WaitForFetch();
    EXPECT_EQ(remote.GetString("crusherSpeed", "3,4"), "3,4");
    ASSERT_EQ(RemoteErrors().size(), 1u);
    EXPECT_NE(RemoteErrors().front().find("the address is refused (plain http is accepted only"),
              std::string::npos)
        << RemoteErrors().front();
}

}  // namespace
}  // namespace Halbrook
