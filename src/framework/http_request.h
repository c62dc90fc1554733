#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace framework {

// Where a GET of an address goes and what it asks for there.
struct HttpTarget {
    std::string hostPart;  // as the address writes it, port included: the Host line
    std::string host;
    std::optional<uint16_t> port;  // none when the address names an impossible one
    std::string path;
};

// "http://" host [":" port] [path]: without a port it is 80, without a path "/".
HttpTarget SplitHttpAddress(const std::string& url);
// The whole HTTP/1.0 request for the target: Host, Accept and Accept-Language, no body.
std::string HttpRequestBytes(const HttpTarget& target);

}  // namespace framework
