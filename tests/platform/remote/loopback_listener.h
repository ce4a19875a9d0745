// A listening TCP socket on a free port of this machine's loopback address, for the servers
// the transport's tests and fuzz target script byte by byte.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace Halbrook::Testing {

struct LoopbackListener {
    int socket = -1;
    int port = 0;
};

inline LoopbackListener ListenOnLoopback(int backlog) {
    LoopbackListener listener;
    listener.socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener.socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener.socket, backlog);
    socklen_t size = sizeof address;
    getsockname(listener.socket, reinterpret_cast<sockaddr*>(&address), &size);
    listener.port = ntohs(address.sin_port);
    return listener;
}

}  // namespace Halbrook::Testing
