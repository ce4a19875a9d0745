// How the remote settings reach the game: one GET of one document, within limits of time, size
// and redirects. The desktop build fetches with cpp-httplib (HttplibTransport); a browser build
// can put its own fetch behind the same interface.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/remote/remote_url.h"

namespace Halbrook {

struct HttpRequest {
    RemoteUrl url;
    // The ETag of the copy the game holds, sent as If-None-Match; empty to ask for the document.
    std::string ifNoneMatch;
    // For the whole exchange, redirects included: connecting, the head and the body alike.
    std::chrono::milliseconds timeLimit{1500};
    // The most body bytes accepted; a longer body fails the request.
    std::size_t sizeLimit = 64 * 1024;
    // The most redirects followed.
    int redirectLimit = 5;
    // The most bytes an answer's status line and headers may take.
    std::size_t headSizeLimit = 16 * 1024;
};

struct HttpResponse {
    // Empty when the exchange completed with a status; else what went wrong, in a few words for
    // the log (never the body, the query or a header's value).
    std::string failure;
    int status = 0;
    std::string body;
    std::string etag;
};

class IHttpTransport {
  public:
    virtual ~IHttpTransport() = default;
    // Blocks until the exchange ends, the limits included; called on a worker thread.
    virtual HttpResponse Get(const HttpRequest& request) = 0;
};

// The platform's own transport: cpp-httplib on the desktop; none (nullptr) in a browser page,
// which plays with the settings in its content.
std::unique_ptr<IHttpTransport> MakePlatformHttpTransport();

}  // namespace Halbrook
