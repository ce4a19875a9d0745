// The HTTP transport of the desktop build, on cpp-httplib with OpenSSL: certificates are checked
// against the system's store (OpenSSL's default paths, which SSL_CERT_FILE can move) and must
// name the host; redirects are followed by hand, each checked as the first address was.
#pragma once

#include "platform/remote/http_transport.h"

namespace Halbrook {

class HttplibTransport final : public IHttpTransport {
  public:
    HttpResponse Get(const HttpRequest& request) override;
};

}  // namespace Halbrook
