#include "platform/remote/httplib_transport.h"

#include <httplib.h>
#include <openssl/x509.h>

#include <atomic>
#include <charconv>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/remote/socket_bytes_received.h"

namespace Halbrook {
namespace {

using Clock = std::chrono::steady_clock;

// Socket timeouts are counted in whole milliseconds; a wait that ends this close to the
// deadline ended because of it.
constexpr auto kDeadlineSlack = std::chrono::milliseconds(20);

// How often the watch looks at the exchange.
constexpr auto kWatchPeriod = std::chrono::milliseconds(5);
// What a TLS server sends before its first answer byte (its certificates, the handshake, the
// records' framing) on top of the head itself.
constexpr std::uint64_t kTlsAllowance = 64 * 1024;

// Watches one exchange from a thread of its own: it stops the client at the deadline, however
// the server paces its bytes (the library's own timeouts count each wait for a byte, not the
// whole), and when the server sends more than the head may hold before the head is complete.
class ExchangeWatch {
  public:
    ExchangeWatch(httplib::ClientImpl& client, Clock::time_point deadline, std::uint64_t headLimit)
        : client_(client), deadline_(deadline), headLimit_(headLimit) {
        client.set_socket_options([this](socket_t socket) { socket_ = socket; });
        thread_ = std::thread([this] { Watch(); });
    }
    ~ExchangeWatch() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    ExchangeWatch(const ExchangeWatch&) = delete;
    ExchangeWatch& operator=(const ExchangeWatch&) = delete;

    // The head has arrived whole: from here the body's own limit applies.
    void HeadArrived() { headArrived_ = true; }
    bool Late() const { return late_; }
    bool HeadTooLarge() const { return headTooLarge_; }

  private:
    void Watch() {
        std::unique_lock lock(mutex_);
        while (!done_) {
            if (Clock::now() >= deadline_) {
                late_ = true;
                client_.stop();
                return;
            }
            const int socket = socket_;
            if (!headArrived_ && socket >= 0) {
                const std::optional<std::uint64_t> received = SocketBytesReceived(socket);
                if (received && *received > headLimit_) {
                    headTooLarge_ = true;
                    client_.stop();
                    return;
                }
            }
            changed_.wait_until(lock, std::min(deadline_, Clock::now() + kWatchPeriod));
        }
    }

    httplib::ClientImpl& client_;
    const Clock::time_point deadline_;
    const std::uint64_t headLimit_;
    std::atomic<int> socket_{-1};
    std::atomic<bool> headArrived_{false};
    std::atomic<bool> late_{false};
    std::atomic<bool> headTooLarge_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
    bool done_ = false;
    std::thread thread_;
};

// 304 is not among these, so "not modified" reaches the caller as an ordinary status.
bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// An https URL yields an SSLClient behind the base pointer; the cast in Get depends on that.
std::unique_ptr<httplib::ClientImpl> MakeClient(const RemoteUrl& url) {
    if (!url.IsHttps()) return std::make_unique<httplib::ClientImpl>(url.Host(), url.Port());
    auto client = std::make_unique<httplib::SSLClient>(url.Host(), url.Port());
    client->enable_server_certificate_verification(true);
    return client;
}

// Drops trailing zeros, then a bare point: 1500 ms becomes "1.500000", then "1.5 s"; 2000 ms
// becomes "2.000000", "2.", then "2 s".
std::string Seconds(std::chrono::milliseconds limit) {
    std::string text = std::to_string(limit.count() / 1000.0);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + " s";
}

}  // namespace

HttpResponse HttplibTransport::Get(const HttpRequest& request) {
    const Clock::time_point deadline = Clock::now() + request.timeLimit;
    const std::string lateFailure = "no answer within " + Seconds(request.timeLimit);
    RemoteUrl url = request.url;
    HttpResponse response;
    for (int redirects = 0;; ++redirects) {
        const auto remaining =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (remaining <= std::chrono::milliseconds::zero()) {
            response.failure = lateFailure;
            return response;
        }
        const std::unique_ptr<httplib::ClientImpl> client = MakeClient(url);
        client->set_connection_timeout(remaining);
        client->set_read_timeout(remaining);
        client->set_write_timeout(remaining);
        client->set_follow_location(false);
        client->set_keep_alive(false);
        httplib::Headers headers = {{"Accept", "application/json"}};
        if (!request.ifNoneMatch.empty()) headers.emplace("If-None-Match", request.ifNoneMatch);

        bool late = false;
        bool tooLarge = false;
        std::string body;
        ExchangeWatch watch(*client, deadline,
                            request.headSizeLimit + (url.IsHttps() ? kTlsAllowance : 0));
        const auto result = client->Get(
            url.Target(), headers,
            [&](const httplib::Response& head) {
                watch.HeadArrived();
                const std::string length = head.get_header_value("Content-Length");
                std::size_t announced = 0;
                std::from_chars(length.data(), length.data() + length.size(), announced);
                tooLarge = announced > request.sizeLimit;
                return !tooLarge;
            },
            [&](const char* data, std::size_t size) {
                late = Clock::now() >= deadline;
                tooLarge = body.size() + size > request.sizeLimit;
                if (late || tooLarge) return false;
                body.append(data, size);
                return true;
            });
        if (!result) {
            const httplib::Error error = result.error();
            if (watch.HeadTooLarge()) {
                response.failure = "the answer's headers are larger than " +
                                   std::to_string(request.headSizeLimit / 1024) + " KB";
            } else if (tooLarge) {
                response.failure = "the document is larger than " +
                                   std::to_string(request.sizeLimit / 1024) + " KB";
            } else if (late || watch.Late() || Clock::now() + kDeadlineSlack >= deadline) {
                response.failure = lateFailure;
            } else if (error == httplib::Error::SSLServerVerification && url.IsHttps()) {
                const long verify =
                    static_cast<httplib::SSLClient&>(*client).get_openssl_verify_result();
                response.failure =
                    verify != X509_V_OK
                        ? std::string("the server's certificate is not trusted (") +
                              X509_verify_cert_error_string(verify) + ")"
                        : "the server's certificate is not for the host " + url.Host();
            } else if (error == httplib::Error::Connection) {
                response.failure =
                    "cannot connect to " + url.Host() + ":" + std::to_string(url.Port());
            } else {
                response.failure = "the exchange failed (" + httplib::to_string(error) + ")";
            }
            return response;
        }
        if (IsRedirect(result->status)) {
            if (redirects == request.redirectLimit) {
                response.failure =
                    "more than " + std::to_string(request.redirectLimit) + " redirects";
                return response;
            }
            std::string problem;
            std::optional<RemoteUrl> next =
                url.Resolve(result->get_header_value("Location"), problem);
            if (!next) {
                response.failure = "a redirect was refused: " + problem;
                return response;
            }
            url = std::move(*next);
            continue;
        }
        response.status = result->status;
        response.body = std::move(body);
        response.etag = result->get_header_value("ETag");
        return response;
    }
}

std::unique_ptr<IHttpTransport> MakePlatformHttpTransport() {
    return std::make_unique<HttplibTransport>();
}

}  // namespace Halbrook
