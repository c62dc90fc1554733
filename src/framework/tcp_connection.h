#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace framework {

// One outgoing TCP connection driven by the event loop: the name is resolved, each of its addresses
// tried in turn, then bytes flow both ways. Unlike QTcpSocket, which reads a reset as an orderly
// close, it tells the two apart, because an answer that ends at the close depends on it.
// Handlers run only from the event loop, never from the constructor or Send.
class TcpConnection {
  public:
    enum class Failure {
        NameNotFound,  // the name did not resolve
        Refused,       // nothing listens on that port
        Unreachable,   // no route, or the connection attempt timed out
        NoSocket,      // the system gave no socket
        Lost,          // reset, or any error once connected
    };
    struct Handlers {
        std::function<void()> connected;
        std::function<void(std::string_view bytes)> received;
        std::function<void()> closed;  // the peer's orderly close
        std::function<void(Failure)> failed;
    };

    TcpConnection(const std::string& host, uint16_t port, Handlers handlers);
    // Must not run inside one of its own handlers: call Close there.
    ~TcpConnection();
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    // Queues the bytes; they go out as the socket takes them.
    void Send(std::string bytes);
    // Ends the connection at once; no handler runs after it. Safe inside a handler.
    void Close();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace framework
