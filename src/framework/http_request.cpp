/*
 * Cuts an address into host, port and path by plain text searches and writes the GET request that
 * asks for it.
 */
#include "framework/http_request.h"

namespace framework {

HttpTarget SplitHttpAddress(const std::string& url) {
    const size_t scheme = url.find("://");
    const std::string rest = scheme == std::string::npos ? url : url.substr(scheme + 3);
    const size_t slash = rest.find('/');
    HttpTarget target;
    // With no slash, find gives npos and substr takes the rest whole. "host:8080/x" yields
    // hostPart "host:8080" and path "/x".
    target.hostPart = rest.substr(0, slash);
    target.path = slash == std::string::npos ? "/" : rest.substr(slash);
    const size_t colon = target.hostPart.find(':');
    target.host = target.hostPart.substr(0, colon);
    const std::string portText =
        colon == std::string::npos ? "" : target.hostPart.substr(colon + 1);
    if (portText.empty()) {
        target.port = 80;
        return target;
    }
    // At most five digits reach std::stoi, so it can't overflow; "99999" passes here but fails the
    // range check, leaving port empty.
    if (portText.size() > 5 || portText.find_first_not_of("0123456789") != std::string::npos) {
        return target;
    }
    const int value = std::stoi(portText);
    if (value >= 1 && value <= 65535) target.port = static_cast<uint16_t>(value);
    return target;
}

std::string HttpRequestBytes(const HttpTarget& target) {
    return "GET " + target.path + " HTTP/1.0\r\n" + "Host: " + target.hostPart + "\r\n" +
           "Accept: */*\r\n" + "Accept-Language: en\r\n" + "\r\n";
}

}  // namespace framework
