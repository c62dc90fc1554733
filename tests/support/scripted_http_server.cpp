/*
 * Serves scripted bytes on loopback through Qt signals, so it makes progress only while the event
 * loop runs. accept() takes a pending connection, read() gathers its bytes until the blank line
 * that ends the request, and send() writes the script and hands over to finish(), which closes,
 * resets or keeps the socket. The script is looked up when a request completes: a later Answer()
 * changes the answers still to come, while one under way keeps its own copy.
 */
#include "support/scripted_http_server.h"

#include <sys/socket.h>

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <stdexcept>

namespace {

// SO_LINGER with a zero timeout makes the close send a reset instead of a FIN.
void resetConnection(QTcpSocket& socket) {
    const linger abortive{1, 0};
    ::setsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &abortive,
                 sizeof(abortive));
    // The option has to be set first, as the descriptor is gone after abort(). abort() also drops
    // unsent data, so finish() comes here only when nothing is left to write.
    socket.abort();
}

}  // namespace

struct ScriptedHttpServer::Impl {
    struct Script {
        bool answers = false;
        std::string bytes;
        Pace pace = Pace::Whole;
        End end = End::Close;
    };
    struct Connection {
        QPointer<QTcpSocket> socket;
        std::string request;
        bool requestComplete = false;
    };

    QTcpServer server;
    Script script;
    // Held by pointer because the readyRead handler keeps a reference to its Connection, which
    // must not move when the vector grows. Entries are not removed, so Connections() also counts
    // closed ones.
    std::vector<std::unique_ptr<Connection>> connections;

    void accept() {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            auto& connection = *connections.emplace_back(std::make_unique<Connection>());
            connection.socket = socket;
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, &connection] { read(connection); });
        }
    }

    void read(Connection& connection) {
        connection.request += connection.socket->readAll().toStdString();
        if (connection.requestComplete ||
            connection.request.find("\r\n\r\n") == std::string::npos) {
            return;
        }
        // Keeps the four bytes of the blank line: "GET / HTTP/1.0" followed by it is found at 14
        // and cut at 18.
        connection.request.resize(connection.request.find("\r\n\r\n") + 4);
        connection.requestComplete = true;
        if (script.answers) send(connection.socket, script, 0);
    }

    // Sends the script's bytes from the offset on, one byte per pass of the event loop when paced.
    static void send(QPointer<QTcpSocket> socket, const Script& script, size_t offset) {
        if (!socket) return;
        if (script.pace == Pace::Whole) {
            socket->write(script.bytes.data(), static_cast<qint64>(script.bytes.size()));
            offset = script.bytes.size();
        } else if (offset < script.bytes.size()) {
            // A script of three bytes is written at offsets 0, 1 and 2; the pass with offset 3
            // falls through to finish().
            socket->write(script.bytes.data() + offset, 1);
            socket->flush();
            // The socket is the timer's context, so the pending pass is dropped if the socket is
            // destroyed first.
            QTimer::singleShot(0, socket,
                               [socket, script, offset] { send(socket, script, offset + 1); });
            return;
        }
        finish(socket, script.end);
    }

    static void finish(QPointer<QTcpSocket> socket, End end) {
        if (!socket || end == End::KeepOpen) return;
        if (end == End::Close) {
            socket->disconnectFromHost();  // after what is still buffered has gone out
            return;
        }
        // A reset discards buffered bytes, so with some still waiting it is put off until
        // bytesWritten finds the buffer empty.
        if (socket->bytesToWrite() == 0) {
            resetConnection(*socket);
            return;
        }
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [socket] {
            if (socket->bytesToWrite() == 0) resetConnection(*socket);
        });
    }
};

ScriptedHttpServer::ScriptedHttpServer() : impl_(std::make_unique<Impl>()) {
    if (!impl_->server.listen(QHostAddress::LocalHost, 0)) {
        throw std::runtime_error("scripted server cannot listen");
    }
    QObject::connect(&impl_->server, &QTcpServer::newConnection, &impl_->server,
                     [impl = impl_.get()] { impl->accept(); });
}

ScriptedHttpServer::~ScriptedHttpServer() = default;

void ScriptedHttpServer::Answer(std::string bytes, Pace pace, End end) {
    impl_->script = {true, std::move(bytes), pace, end};
}

void ScriptedHttpServer::NeverAnswer() {
    impl_->script = {};
}

void ScriptedHttpServer::CloseAll() {
    for (auto& connection : impl_->connections) {
        if (connection->socket) connection->socket->disconnectFromHost();
    }
}

uint16_t ScriptedHttpServer::Port() const {
    return impl_->server.serverPort();
}

std::string ScriptedHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(Port()) + path;
}

std::vector<std::string> ScriptedHttpServer::Requests() const {
    std::vector<std::string> requests;
    for (const auto& connection : impl_->connections) {
        if (connection->requestComplete) requests.push_back(connection->request);
    }
    return requests;
}

int ScriptedHttpServer::Connections() const {
    return static_cast<int>(impl_->connections.size());
}
