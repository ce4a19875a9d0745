/*
 * Fetches a document hop by hop: each pass of the loop in Get builds a new client for the current
 * URL, sends the request, and either returns or moves on to the redirect's target. The hops share
 * one deadline fixed at the start, and each gets only the time still left. The two callbacks can
 * stop a transfer early and leave the reason in `late` or `tooLarge`, which the failure branch
 * consults before the library's own error code.
 */
#include "platform/remote/httplib_transport.h"

#include <httplib.h>
#include <openssl/x509.h>

#include <charconv>
#include <memory>
#include <optional>

namespace Halbrook {
namespace {

using Clock = std::chrono::steady_clock;

// Socket timeouts are counted in whole milliseconds; a wait that ends this close to the
// deadline ended because of it.
constexpr auto kDeadlineSlack = std::chrono::milliseconds(20);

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
        // The cast truncates, so less than one millisecond left already counts as late. A zero
        // timeout never reaches the client.
        if (remaining <= std::chrono::milliseconds::zero()) {
            response.failure = lateFailure;
            return response;
        }
        const std::unique_ptr<httplib::ClientImpl> client = MakeClient(url);
        // These timeouts bound single waits, not the whole transfer. A body that trickles in could
        // outlast them, so the content callback checks the deadline as well.
        client->set_connection_timeout(remaining);
        client->set_read_timeout(remaining);
        client->set_write_timeout(remaining);
        // The library must not follow redirects itself, or their targets would bypass Resolve and
        // the count below.
        client->set_follow_location(false);
        client->set_keep_alive(false);
        httplib::Headers headers = {{"Accept", "application/json"}};
        if (!request.ifNoneMatch.empty()) headers.emplace("If-None-Match", request.ifNoneMatch);

        bool late = false;
        bool tooLarge = false;
        // Local to the pass, so a redirect's body neither reaches the caller nor counts against
        // the next hop.
        std::string body;
        const auto result = client->Get(
            url.Target(), headers,
            [&](const httplib::Response& head) {
                const std::string length = head.get_header_value("Content-Length");
                std::size_t announced = 0;
                // A missing or unreadable length leaves `announced` at 0 and passes here; the
                // content callback still counts the real bytes.
                std::from_chars(length.data(), length.data() + length.size(), announced);
                tooLarge = announced > request.sizeLimit;
                return !tooLarge;
            },
            [&](const char* data, std::size_t size) {
                late = Clock::now() >= deadline;
                // Tested before appending, so `body` never grows past the limit. Returning false
                // makes the client give up, and `result` then holds no response.
                tooLarge = body.size() + size > request.sizeLimit;
                if (late || tooLarge) return false;
                body.append(data, size);
                return true;
            });
        if (!result) {
            const httplib::Error error = result.error();
            if (tooLarge) {
                response.failure = "the document is larger than " +
                                   std::to_string(request.sizeLimit / 1024) + " KB";
            } else if (late || Clock::now() + kDeadlineSlack >= deadline) {
                // With a 1500 ms limit, a failure at 1485 ms is reported as late (1485 + 20 >=
                // 1500), while one at 1470 ms goes on to the error code.
                response.failure = lateFailure;
            } else if (error == httplib::Error::SSLServerVerification && url.IsHttps()) {
                const long verify =
                    static_cast<httplib::SSLClient&>(*client).get_openssl_verify_result();
                // A failed check with a result of X509_V_OK means the certificate chain was
                // accepted, which leaves the host name as the cause.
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
            // `redirects` counts those already followed: with a limit of 5, up to six requests go
            // out, and a redirect in answer to the sixth fails.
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
        // Other statuses, such as 304 or 404, count as a completed exchange, so `failure` stays
        // empty and the caller judges them.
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
