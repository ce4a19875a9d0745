// A browser page fetches no remote settings of its own: it plays with those in its content.
#include "platform/remote/http_transport.h"

namespace Halbrook {

std::unique_ptr<IHttpTransport> MakePlatformHttpTransport() {
    return nullptr;
}

}  // namespace Halbrook
