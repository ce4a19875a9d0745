// How many bytes a connected TCP socket has taken in so far, as the kernel counts them (TLS
// records included). The transport uses it to cap what a server may send before its answer's
// head is complete, which the HTTP library itself does not limit.
#pragma once

#include <cstdint>
#include <optional>

namespace Halbrook {

// None when the socket cannot tell (not TCP, or a kernel without the count).
std::optional<std::uint64_t> SocketBytesReceived(int socket);

}  // namespace Halbrook
