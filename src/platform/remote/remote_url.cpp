/*
 * Splits an address into scheme, host, port and request target, and refuses those that break its
 * rules. Parse fills a local object step by step and returns it only after the last check, so a
 * caller gets a complete address or none. Resolve sends absolute redirects back through Parse and
 * keeps the current server for plain paths. IsLoopback decides whether http is accepted, and
 * ForLog rebuilds a printable form.
 */
#include "platform/remote/remote_url.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Halbrook {
namespace {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

}  // namespace

std::optional<RemoteUrl> RemoteUrl::Parse(std::string_view text, std::string& problem) {
    const auto schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos) {
        problem = "it is not an http:// or https:// address";
        return std::nullopt;
    }
    RemoteUrl url;
    const std::string scheme = Lowered(text.substr(0, schemeEnd));
    if (scheme != "https" && scheme != "http") {
        problem = "the scheme '" + scheme + "' is not https";
        return std::nullopt;
    }
    url.https_ = scheme == "https";
    url.port_ = url.https_ ? 443 : 80;
    std::string_view rest = text.substr(schemeEnd + 3);
    // The fragment goes first, so a '/' or '?' behind '#' cannot be taken for the end of the host.
    // Without a '#', find gives npos and the whole text stays.
    rest = rest.substr(0, rest.find('#'));
    const auto authorityEnd = std::min(rest.find_first_of("/?"), rest.size());
    const std::string_view authority = rest.substr(0, authorityEnd);
    std::string target(rest.substr(authorityEnd));
    if (target.empty() || target.front() == '?') target.insert(0, "/");
    url.target_ = target;
    if (authority.find('@') != std::string_view::npos) {
        problem = "an address with a user name or password is not accepted";
        return std::nullopt;
    }
    if (std::any_of(text.begin(), text.end(),
                    [](unsigned char c) { return c <= ' ' || c == 0x7f; })) {
        problem = "the address holds blanks or control characters";
        return std::nullopt;
    }
    std::string_view portText;
    if (!authority.empty() && authority.front() == '[') {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) {
            problem = "an IPv6 address without its closing ']'";
            return std::nullopt;
        }
        // For [::1]:8080 the bracket closes at index 4, so the host is ::1 and the port text
        // starts at index 6.
        url.host_ = std::string(authority.substr(1, close - 1));
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':') {
                problem = "unexpected text after the IPv6 address";
                return std::nullopt;
            }
            portText = authority.substr(close + 2);
        }
    } else {
        const auto colon = authority.find(':');
        url.host_ = Lowered(authority.substr(0, colon));
        if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
    }
    if (url.host_.empty()) {
        problem = "the address names no host";
        return std::nullopt;
    }
    if (!portText.empty()) {
        const char* end = portText.data() + portText.size();
        // The number must fill the whole text: 80x stops early and is refused. An empty port, as
        // in "host:", skips this block and keeps the scheme's default.
        const auto [stop, error] = std::from_chars(portText.data(), end, url.port_);
        if (error != std::errc() || stop != end || url.port_ < 1 || url.port_ > 65535) {
            problem = "the port '" + std::string(portText) + "' is not a number from 1 to 65535";
            return std::nullopt;
        }
    }
    if (!url.https_ && !url.IsLoopback()) {
        problem =
            "plain http is accepted only from this machine (localhost, 127.0.0.1, [::1]); "
            "use https";
        return std::nullopt;
    }
    return url;
}

std::optional<RemoteUrl> RemoteUrl::Resolve(std::string_view location, std::string& problem) const {
    if (location.find("://") != std::string_view::npos) return Parse(location, problem);
    // A leading // would name another host rather than a path on this one.
    if (location.empty() || location.front() != '/' || location.starts_with("//")) {
        problem = "the redirect's Location is neither an address nor a path on the server";
        return std::nullopt;
    }
    RemoteUrl next = *this;
    next.target_ = std::string(location.substr(0, location.find('#')));
    return next;
}

bool RemoteUrl::IsLoopback() const {
    if (host_ == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host_.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, host_.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

std::string RemoteUrl::ForLog() const {
    // Parse cuts other hosts at their first colon, so a colon here means IPv6.
    const bool ipv6 = host_.find(':') != std::string::npos;
    return std::string(https_ ? "https" : "http") + "://" + (ipv6 ? "[" + host_ + "]" : host_) +
           ":" + std::to_string(port_) + target_.substr(0, target_.find('?'));
}

}  // namespace Halbrook
