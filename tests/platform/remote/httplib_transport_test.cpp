// The desktop transport against servers that misbehave on the wire: one that trickles its
// answer's head a byte at a time, and one that never stops sending headers. Each exchange ends
// within the request's one deadline, with a clear reason and without holding what was sent.
#include "platform/remote/httplib_transport.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/remote/loopback_listener.h"

namespace Halbrook {
namespace {

using namespace std::chrono_literals;

// A server on a port of this machine that answers one request with what `answer` writes.
class RawServer {
  public:
    using Answer = std::function<bool(int socket)>;  // false ends the answer

    explicit RawServer(Answer answer) : answer_(std::move(answer)) {
        const Testing::LoopbackListener listener = Testing::ListenOnLoopback(1);
        listener_ = listener.socket;
        port_ = listener.port;
        thread_ = std::thread([this] { Serve(); });
    }
    ~RawServer() {
        stop_ = true;
        shutdown(listener_, SHUT_RDWR);
        // A send to a client that has gone can wait for minutes on a full buffer: end it too.
        const int client = client_;
        if (client >= 0) shutdown(client, SHUT_RDWR);
        thread_.join();
        if (client >= 0) close(client);
        close(listener_);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/s.json"; }

  private:
    void Serve() {
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        client_ = client;
        char request[4096];
        (void)!recv(client, request, sizeof request, 0);
        while (!stop_ && answer_(client)) {
        }
    }

    Answer answer_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<int> client_{-1};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

bool Send(int socket, const std::string& text) {
    return send(socket, text.data(), text.size(), MSG_NOSIGNAL) ==
           static_cast<ssize_t>(text.size());
}

HttpResponse Fetch(const RawServer& server) {
    std::string problem;
    HttpRequest request{
        *RemoteUrl::Parse(server.Url(), problem), {}, 1500ms, 64 * 1024, 5, 16 * 1024};
    return HttplibTransport().Get(request);
}

TEST(HttplibTransportTest, AHeadTrickledAByteAtATimeEndsAtTheDeadline) {
    const std::string head = "HTTP/1.1 200 OK\r\nX-Slow: " + std::string(1000, 'a');
    std::size_t sent = 0;
    RawServer server([&](int socket) {
        std::this_thread::sleep_for(50ms);
        return Send(socket, std::string(1, head[sent++ % head.size()]));
    });
    const auto started = std::chrono::steady_clock::now();
    const HttpResponse response = Fetch(server);
    EXPECT_EQ(response.failure, "no answer within 1.5 s");
    // The library waits up to its timeout for each byte; only the one deadline ends this.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
}

TEST(HttplibTransportTest, HeadersThatNeverEndAreRefusedPastTheirLimit) {
    bool begun = false;
    RawServer server([&](int socket) {
        const std::string lines = begun ? std::string() : "HTTP/1.1 200 OK\r\n";
        begun = true;
        std::string block = lines;
        for (int i = 0; i < 64; ++i)
            block += "X-More: " + std::string(100, 'b') + "\r\n";
        return Send(socket, block);
    });
    const HttpResponse response = Fetch(server);
    EXPECT_EQ(response.failure, "the answer's headers are larger than 16 KB");
}

TEST(HttplibTransportTest, AnOrdinaryAnswerStillArrives) {
    RawServer server([](int socket) {
        Send(socket,
             "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nETag: \"v1\"\r\nConnection: close\r\n\r\n{}");
        return false;
    });
    const HttpResponse response = Fetch(server);
    EXPECT_EQ(response.failure, "");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "{}");
    EXPECT_EQ(response.etag, "\"v1\"");
}

}  // namespace
}  // namespace Halbrook
