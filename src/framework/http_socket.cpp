/*
 * Runs one GET at a time: the address is split, a TcpConnection sends the request, and the bytes
 * received go through the parser until it reports an end. The outcome is then queued on the event
 * loop, tagged with the request number held in Live, and delivered only if that number still
 * stands. Starting a request, closing the window and delivering an outcome each raise the number,
 * so whatever was queued under an older one is dropped.
 */
#include "framework/http_socket.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <utility>

#include "framework/guard.h"
#include "framework/http_answer_parser.h"
#include "framework/http_request.h"
#include "framework/tcp_connection.h"

namespace framework {

namespace {

int32_t errorNumber(TcpConnection::Failure failure) {
    switch (failure) {
        case TcpConnection::Failure::NameNotFound:
            return HTTPSocket::ErrorNameResolution;
        case TcpConnection::Failure::Refused:
        case TcpConnection::Failure::Unreachable:
            return HTTPSocket::ErrorConnectionRefused;
        case TcpConnection::Failure::NoSocket:
            return HTTPSocket::ErrorOpenDriver;
        case TcpConnection::Failure::Lost:
            break;
    }
    // Lost ends up here, as would a value outside the enumeration.
    return HTTPSocket::ErrorLostConnection;
}

}  // namespace

struct HTTPSocket::Impl {
    // Outlives the socket inside posted outcomes, which are dropped once it is gone or a newer
    // request has begun.
    struct Live {
        uint64_t request = 0;
    };

    HTTPSocket& socket;
    std::shared_ptr<Live> live = std::make_shared<Live>();
    std::unique_ptr<TcpConnection> connection;
    std::unique_ptr<HttpAnswerParser> parser;
    std::string url;

    explicit Impl(HTTPSocket& s) : socket(s) {}

    void drop() {
        // Outcomes already queued carry the old number and will do nothing when their turn comes.
        ++live->request;
        connection.reset();
        parser.reset();
    }

    void start(const std::string& requested) {
        url = requested;
        const HttpTarget target = SplitHttpAddress(requested);
        if (!target.port) {
            // Even a bad address is reported through the queue, so Get returns before Error is
            // raised.
            postError(ErrorInvalidPort);
            return;
        }
        // An address such as ":80/x" has no host to look up and gets the same number as a failed
        // lookup.
        if (target.host.empty()) {
            postError(ErrorNameResolution);
            return;
        }
        // Made before the connection, because the received and closed handlers use it.
        parser = std::make_unique<HttpAnswerParser>(kMaxAnswerBytes);
        TcpConnection::Handlers handlers;
        // The request text is built now and kept in the handler, since target is gone once start
        // returns.
        handlers.connected = [this, bytes = HttpRequestBytes(target)] { connection->Send(bytes); };
        handlers.received = [this](std::string_view bytes) { answerRead(parser->Feed(bytes)); };
        handlers.closed = [this] { answerRead(parser->Close()); };
        handlers.failed = [this](TcpConnection::Failure failure) {
            postError(errorNumber(failure));
        };
        connection = std::make_unique<TcpConnection>(target.host, *target.port, handlers);
    }

    void answerRead(HttpAnswerParser::State state) {
        switch (state) {
            case HttpAnswerParser::State::Reading:
                return;
            case HttpAnswerParser::State::Complete:
                connection->Close();
                postPage();
                return;
            case HttpAnswerParser::State::TooLarge:
                connection->Close();
                postError(ErrorOutOfMemory);
                return;
            case HttpAnswerParser::State::NotHttp:
            case HttpAnswerParser::State::Truncated:
                connection->Close();
                postError(ErrorLostConnection);
                return;
        }
    }

    // The handlers are copied before the call: they belong to a window that the call may close.
    void postPage() {
        // The answer is copied out of the parser: a PageReceived handler that calls Get destroys
        // the parser while still holding references to these values.
        post([url = url, status = parser->Status(), headers = parser->Headers(),
              body = parser->Body()](HTTPSocket& target) {
            auto handler = target.PageReceived;
            if (handler) handler(target, url, status, headers, body);
        });
    }

    void postError(int32_t code) {
        post([code](HTTPSocket& target) {
            auto handler = target.Error;
            if (handler) handler(target, code);
        });
    }

    // The outcome reaches the system's handler from a fresh pass of the event loop, never from
    // inside the socket's own callbacks, which lets the handler close the window.
    void post(std::function<void(HTTPSocket&)> deliver) {
        // Impl holds the lasting reference to Live, so once the socket is destroyed lock() gives
        // null and the bare target pointer is never used.
        std::weak_ptr<Live> watched = live;
        const uint64_t request = live->request;
        HTTPSocket* target = &socket;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [watched, request, target, deliver = std::move(deliver)] {
                const auto alive = watched.lock();
                if (!alive || alive->request != request) return;
                // Raised before the handler runs, because the handler may call Get, whose new
                // number must stay untouched afterwards. If request 1 queued two outcomes, the
                // first finds 1 and makes it 2; the second then finds 2 and returns.
                ++alive->request;  // exactly one outcome per request
                Guarded("HTTPSocket outcome", [&] { deliver(*target); });
            },
            Qt::QueuedConnection);
    }
};

HTTPSocket::HTTPSocket(Window& owner, std::string name)
    : Control(owner, std::move(name)), impl_(std::make_unique<Impl>(*this)) {}

HTTPSocket::~HTTPSocket() = default;

void HTTPSocket::Address(const std::string&) {}
void HTTPSocket::Port(int32_t) {}
void HTTPSocket::Yield(bool) {}

void HTTPSocket::Get(const std::string& url) {
    // Must come before start, which queues its errors under the number that drop has just set.
    impl_->drop();
    impl_->start(url);
}

void HTTPSocket::WindowClosing() {
    impl_->drop();
}

}  // namespace framework
