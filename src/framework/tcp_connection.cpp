/*
 * Runs a TCP client connection on the event loop. A NameLookup delivers the addresses, which are
 * tried in turn until one connects; socket notifiers then drive reading and writing, and the
 * handlers report the outcome. The phase goes from Resolving through Connecting to Connected, and
 * a failure, the peer's close or Close ends it in Closed. Send only queues bytes, which flush
 * writes out when the socket can take them.
 */
#include "framework/tcp_connection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QObject>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <vector>

#include "framework/name_lookup.h"

namespace framework {

struct TcpConnection::Impl {
    enum class Phase { Resolving, Connecting, Connected, Closed };

    Handlers handlers;
    Phase phase = Phase::Resolving;
    QObject context;  // ends the notifiers' callbacks with the connection
    std::unique_ptr<NameLookup> lookup;
    std::vector<DialAddress> addresses;
    size_t nextAddress = 0;
    Failure lastFailure = Failure::NameNotFound;
    int fd = -1;
    std::unique_ptr<QSocketNotifier> readable;
    std::unique_ptr<QSocketNotifier> writable;
    // Notifiers of addresses that failed; one of them may be the sender of the running signal.
    std::vector<std::unique_ptr<QSocketNotifier>> retired;
    std::string outgoing;

    explicit Impl(Handlers h) : handlers(std::move(h)) {}
    ~Impl() { closeSocket(); }

    void resolved(std::vector<DialAddress> found) {
        lookup.reset();
        addresses = std::move(found);
        if (addresses.empty()) {
            fail(Failure::NameNotFound);
            return;
        }
        phase = Phase::Connecting;
        tryNextAddress();
    }

    void tryNextAddress() {
        while (nextAddress < addresses.size()) {
            // The index moves on before the attempt, so a later call from onWritable continues
            // with the next address.
            const DialAddress& address = addresses[nextAddress++];
            fd = ::socket(address.storage.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (fd < 0) {
                lastFailure = Failure::NoSocket;
                continue;
            }
            // Small writes go out at once instead of being held back to be merged.
            const int noDelay = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof(noDelay));
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address.storage), address.length) ==
                    0 ||
                errno == EINPROGRESS) {
                // A connect that succeeds at once takes the same path as one in progress: the
                // socket turns writable and onWritable finishes the job.
                watch();
                return;
            }
            // errno is read before closeSocket, whose calls may overwrite it.
            lastFailure = connectFailure(errno);
            closeSocket();
        }
        // Reports the failure of the last address tried; those of earlier ones are dropped.
        fail(lastFailure);
    }

    static Failure connectFailure(int error) {
        return error == ECONNREFUSED ? Failure::Refused : Failure::Unreachable;
    }

    // The socket is watched for writing until the connection is made, for reading from then on.
    void watch() {
        // When a connect fails, this runs inside the old writable notifier's own signal, so the
        // old pair is kept until the Impl goes.
        if (readable) retired.push_back(std::move(readable));
        if (writable) retired.push_back(std::move(writable));
        readable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        readable->setEnabled(false);
        QObject::connect(readable.get(), &QSocketNotifier::activated, &context,
                         [this] { onReadable(); });
        writable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
        QObject::connect(writable.get(), &QSocketNotifier::activated, &context,
                         [this] { onWritable(); });
    }

    void onWritable() {
        if (phase == Phase::Connecting) {
            int error = 0;
            socklen_t size = sizeof(error);
            // Writability only says that the connect has ended; SO_ERROR says how.
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
            if (error != 0) {
                lastFailure = connectFailure(error);
                closeSocket();
                tryNextAddress();
                return;
            }
            phase = Phase::Connected;
            readable->setEnabled(true);
            // An idle socket is nearly always writable, so a notifier left on with nothing queued
            // would fire without pause.
            writable->setEnabled(!outgoing.empty());
            // Called last, with phase and notifiers settled, so that the handler can call Send or
            // Close.
            if (handlers.connected) handlers.connected();
            return;
        }
        if (phase == Phase::Connected) flush();
    }

    void flush() {
        while (!outgoing.empty()) {
            // MSG_NOSIGNAL turns a broken connection into an error return instead of a SIGPIPE
            // that would end the process.
            const ssize_t sent =
                ::send(fd, outgoing.data(), outgoing.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0) {
                if (errno == EINTR) continue;
                // The system's buffer is full: the rest waits for the next writable signal.
                if (errno == EAGAIN || errno == EWOULDBLOCK) break;
                fail(Failure::Lost);
                return;
            }
            // A send may take only part: of 100 bytes queued with 60 taken, 40 stay.
            outgoing.erase(0, static_cast<size_t>(sent));
        }
        writable->setEnabled(!outgoing.empty());
    }

    // One read per notification keeps the event loop turning while a fast peer sends.
    void onReadable() {
        std::array<char, 64 * 1024> buffer;
        const ssize_t got = ::recv(fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (got > 0) {
            if (handlers.received) handlers.received({buffer.data(), static_cast<size_t>(got)});
        } else if (got == 0) {
            closeSocket();
            phase = Phase::Closed;
            if (handlers.closed) handlers.closed();
        } else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
            fail(Failure::Lost);
        }
    }

    void fail(Failure failure) {
        closeSocket();
        phase = Phase::Closed;
        if (handlers.failed) handlers.failed(failure);
    }

    void closeSocket() {
        // The notifier whose signal is running may be one of these: switch off, never delete.
        if (readable) readable->setEnabled(false);
        if (writable) writable->setEnabled(false);
        if (fd >= 0) ::close(fd);
        // Makes a second call harmless, such as the destructor's after Close: the number may by
        // then belong to another descriptor.
        fd = -1;
    }
};

TcpConnection::TcpConnection(const std::string& host, uint16_t port, Handlers handlers)
    : impl_(std::make_unique<Impl>(std::move(handlers))) {
    Impl* impl = impl_.get();
    // The callback may hold a plain pointer because the Impl owns the lookup, and destroying the
    // lookup abandons the callback.
    impl->lookup = std::make_unique<NameLookup>(
        host, port, [impl](std::vector<DialAddress> found) { impl->resolved(std::move(found)); });
}

TcpConnection::~TcpConnection() = default;

void TcpConnection::Send(std::string bytes) {
    impl_->outgoing += bytes;
    // Before the connection is made the bytes just wait; onWritable turns writing on once it is.
    if (impl_->phase == Impl::Phase::Connected) impl_->writable->setEnabled(true);
}

void TcpConnection::Close() {
    // Dropping the lookup keeps a late answer from starting a connection. No handler is called for
    // a close from this side.
    impl_->lookup.reset();
    impl_->closeSocket();
    impl_->phase = Impl::Phase::Closed;
}

}  // namespace framework
