// The address of the remote settings document, taken apart. Only addresses this game may fetch
// from parse: HTTPS anywhere, plain HTTP only to this machine (a development server), and never
// with a user name or password inside, which would end up in logs and caches.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Halbrook {

class RemoteUrl {
  public:
    // The address in `text`, or nullopt with `problem` saying why it is refused (without
    // repeating the address, which may carry a token).
    static std::optional<RemoteUrl> Parse(std::string_view text, std::string& problem);

    // Where a redirect's `Location` points from here: an absolute address, or a path on this
    // server. Refused as Parse refuses.
    std::optional<RemoteUrl> Resolve(std::string_view location, std::string& problem) const;

    bool IsHttps() const { return https_; }
    // The host name or address, without the brackets of an IPv6 address.
    const std::string& Host() const { return host_; }
    int Port() const { return port_; }
    // The path and query sent in the request, starting with '/'.
    const std::string& Target() const { return target_; }
    // A loopback address or the name localhost.
    bool IsLoopback() const;
    // scheme://host:port/path, without the query, which may carry a token: what logs show.
    std::string ForLog() const;

  private:
    bool https_ = true;
    std::string host_;
    int port_ = 443;
    std::string target_ = "/";
};

}  // namespace Halbrook
