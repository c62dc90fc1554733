#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/control.h"
#include "framework/internet_headers.h"

namespace framework {

// An asynchronous HTTP/1.0 GET. Its outcome arrives once, later on the event loop: PageReceived
// with the whole body whatever the status, or Error with one of the error numbers below.
//
// The address is "http://" host [":" port] [path]; without a port it is 80, without a path "/".
// The request carries Host (as the address writes it), Accept "*/*" and Accept-Language "en", no
// body, no proxy. The body ends at its last chunk, at Content-Length or at the server's close;
// interim 1xx answers are skipped, redirections are not followed and there is no time limit.
class HTTPSocket : public Control {
  public:
    // Error numbers reported through Error; the numbers follow the classic socket codes.
    enum : int32_t {
        ErrorOpenDriver = 100,      // the system gave no socket
        ErrorLostConnection = 102,  // reset, closed before the answer's end, or not an HTTP answer
        ErrorNameResolution = 103,  // the host name could not be resolved
        ErrorInvalidPort = 107,     // the address names a port that is not 1 to 65535
        ErrorOutOfMemory = 108,     // the answer exceeded kMaxAnswerBytes
        ErrorConnectionRefused = 110,  // nothing listens there, or the host is unreachable
    };
    // The answer, its heads and its body as decoded, may be at most this large.
    static constexpr int64_t kMaxAnswerBytes = 1 << 20;

    HTTPSocket(Window& owner, std::string name);
    ~HTTPSocket() override;

    // Accepted from a layout but without effect: a GET takes host and port from its address, and
    // only a request that waits for its answer could yield, which Get never does.
    void Address(const std::string& address);
    void Port(int32_t port);
    void Yield(bool on);

    // Starts the request and returns at once. A request under way is dropped.
    void Get(const std::string& url);

    std::function<void(HTTPSocket&, const std::string& url, int32_t httpStatus,
                       const InternetHeaders& headers, const std::string& content)>
        PageReceived;
    std::function<void(HTTPSocket&, int32_t code)> Error;

    // Drops a request under way: no event follows, not even one already on its way.
    void WindowClosing() override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace framework
