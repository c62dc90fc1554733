/*
 * Sends real requests from an HTTPSocket to scripted loopback servers and checks the bytes sent,
 * the event raised and the silence after closing. SocketTest turns both socket events into entries
 * of outcomes_, and outcomeOf starts a request, runs the event loop until an entry arrives and
 * then a little longer to catch a second one. The answer table of the parser is replayed over
 * connections, whole and in single bytes. A test that calls outcomeOf again must clear outcomes_
 * first, since the function expects to find it empty right after Get.
 */
#include <gtest/gtest.h>

#include <QTcpServer>
#include <functional>
#include <memory>

#include "framework/http_answer_cases.h"
#include "framework/http_request.h"
#include "framework/http_socket.h"
#include "framework/window.h"
#include "support/event_loop.h"
#include "support/scripted_http_server.h"

namespace {

using framework::HTTPSocket;
using Pace = ScriptedHttpServer::Pace;
using End = ScriptedHttpServer::End;

// What one event delivered. PageReceived fills in the page and leaves error at 0; Error sets the
// code and leaves the rest blank.
struct Outcome {
    std::string url;
    int32_t status = 0;
    std::string contentType;
    std::string body;
    int32_t error = 0;
};

// A window that owns one socket and records every event it raises.
class SocketTest : public testing::Test {
  protected:
    SocketTest()
        : window_(std::make_unique<framework::Window>()),
          socket_(window_->AddControl<HTTPSocket>("hp")) {
        socket_.PageReceived = [this](HTTPSocket& sender, const std::string& url, int32_t status,
                                      const framework::InternetHeaders& headers,
                                      const std::string& content) {
            EXPECT_EQ(&sender, &socket_);
            outcomes_.push_back({url, status, headers.Value("content-type"), content, 0});
        };
        socket_.Error = [this](HTTPSocket& sender, int32_t code) {
            EXPECT_EQ(&sender, &socket_);
            outcomes_.push_back({"", 0, "", "", code});
        };
    }

    // The one outcome of the request; fails when none or more than one arrived.
    Outcome outcomeOf(const std::string& url) {
        // The events must come from the event loop and not from within Get, even for an address
        // that fails at once. The check after this call also catches entries left over from an
        // earlier request.
        socket_.Get(url);
        EXPECT_TRUE(outcomes_.empty()) << "an event was raised inside Get";
        EXPECT_TRUE(support::PumpUntil([this] { return !outcomes_.empty(); })) << "no event";
        // The loop runs on after the first event so that a second one for the same request would
        // be counted.
        support::PumpEvents(20);
        EXPECT_EQ(outcomes_.size(), 1u);
        // The expectations above do not stop the function, so an empty list can get this far and
        // front() must not be called on it.
        return outcomes_.empty() ? Outcome{} : outcomes_.front();
    }

    // Owns the socket behind socket_ and is declared first because the initialiser of socket_ uses
    // it. Once it is reset, socket_ refers to nothing and must not be used.
    std::unique_ptr<framework::Window> window_;
    HTTPSocket& socket_;
    std::vector<Outcome> outcomes_;
};

TEST_F(SocketTest, SendsTheExactRequestAndDeliversTheAnswer) {
    ScriptedHttpServer server;
    server.Answer("HTTP/1.0 200 OK\r\nContent-type: text/xml\r\nContent-Length: 4\r\n\r\nbody");
    const std::string host = "127.0.0.1:" + std::to_string(server.Port());

    const Outcome page = outcomeOf(server.Url("/Updates/orvak.xml"));
    EXPECT_EQ(page.url, server.Url("/Updates/orvak.xml"));
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(page.contentType, "text/xml");
    EXPECT_EQ(page.body, "body");

    outcomes_.clear();
    // An address with no path is asked for as "/". This answer is not looked at; the request is
    // compared below.
    outcomeOf("http://" + host);
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[0], "GET /Updates/orvak.xml HTTP/1.0\r\nHost: " + host +
                                        "\r\nAccept: */*\r\nAccept-Language: en\r\n\r\n");
    EXPECT_EQ(server.Requests()[1],
              "GET / HTTP/1.0\r\nHost: " + host + "\r\nAccept: */*\r\nAccept-Language: en\r\n\r\n");
}

// The update address names no port; the loopback servers of the other tests always need one.
TEST(HttpAddress, SplitsIntoHostPortPathAndTheHostLine) {
    struct Case {
        std::string url, host;
        uint16_t port;
        std::string path, hostLine;
    };
    for (const Case& c : {
             Case{"http://www.example.com/Updates/orvak.xml", "www.example.com", 80,
                  "/Updates/orvak.xml", "Host: www.example.com"},
             Case{"http://127.0.0.1:8080/Updates/orvak.xml", "127.0.0.1", 8080,
                  "/Updates/orvak.xml", "Host: 127.0.0.1:8080"},
         }) {
        SCOPED_TRACE(c.url);
        // The first address names no port, so the target gets 80 and the Host line leaves it out.
        // The second names 8080, which shows up in both.
        const framework::HttpTarget target = framework::SplitHttpAddress(c.url);
        EXPECT_EQ(target.host, c.host);
        EXPECT_EQ(target.port, c.port);
        EXPECT_EQ(framework::HttpRequestBytes(target),
                  "GET " + c.path + " HTTP/1.0\r\n" + c.hostLine +
                      "\r\nAccept: */*\r\nAccept-Language: en\r\n\r\n");
    }
}

// Pairs a table row with a pace, so that each row also passes through a connection and the
// socket's events.
class SocketAnswerTest : public SocketTest,
                         public testing::WithParamInterface<std::tuple<AnswerCase, Pace>> {};

TEST_P(SocketAnswerTest, OutcomeMatchesTheTable) {
    const auto& [answer, pace] = GetParam();
    ScriptedHttpServer server;
    // When the row's server does not close, the connection stays open and the outcome has to
    // follow from the bytes alone. A socket that waited for the close would leave outcomeOf
    // without an event.
    server.Answer(answer.bytes, pace, answer.serverCloses ? End::Close : End::KeepOpen);
    const Outcome outcome = outcomeOf(server.Url());
    EXPECT_EQ(outcome.error, answer.error);
    EXPECT_EQ(outcome.status, answer.status);
    EXPECT_TRUE(outcome.body == answer.body) << "body of " << outcome.body.size() << " bytes";
}

// The row's name is enough because each suite below uses a single pace. A second pace in one suite
// would give two of its tests the same name.
std::string caseName(const testing::TestParamInfo<std::tuple<AnswerCase, Pace>>& p) {
    return std::get<0>(p.param).name;
}

// Sent one byte per pass of the event loop, the large answers would take minutes; the parser's
// own test reads those byte by byte.
std::vector<AnswerCase> smallAnswerCases() {
    std::vector<AnswerCase> small;
    for (auto& answer : AnswerCases()) {
        if (answer.bytes.size() <= 4096) small.push_back(std::move(answer));
    }
    return small;
}

INSTANTIATE_TEST_SUITE_P(Whole, SocketAnswerTest,
                         testing::Combine(testing::ValuesIn(AnswerCases()),
                                          testing::Values(Pace::Whole)),
                         caseName);
INSTANTIATE_TEST_SUITE_P(OneBytePerTurn, SocketAnswerTest,
                         testing::Combine(testing::ValuesIn(smallAnswerCases()),
                                          testing::Values(Pace::OneBytePerTurn)),
                         caseName);

TEST_F(SocketTest, ResetBeforeTheEndIsALostConnection) {
    struct Case {
        const char* answer;
        int32_t error;
    };
    // The first answer states no length, so an orderly close would end it, but a reset makes it
    // lost. The second has 6 of its 75 bytes. The third has both of its 2 bytes before the reset,
    // so it counts as complete and the error stays 0.
    for (const Case& c : {
             Case{"HTTP/1.0 200 OK\r\n\r\n<CurrentVersion>1.1", HTTPSocket::ErrorLostConnection},
             Case{"HTTP/1.0 200 OK\r\nContent-Length: 75\r\n\r\n123456",
                  HTTPSocket::ErrorLostConnection},
             Case{"HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok", 0},
         }) {
        SCOPED_TRACE(c.answer);
        ScriptedHttpServer server;
        server.Answer(c.answer, Pace::Whole, End::Reset);
        outcomes_.clear();
        EXPECT_EQ(outcomeOf(server.Url()).error, c.error);
    }
}

TEST_F(SocketTest, ReportsConnectionsThatCannotBeMade) {
    uint16_t closedPort = 0;
    {
        // Listening on port 0 lets the system pick a free port. The probe closes at the end of
        // this block, which leaves a port number where nothing listens and a connection is
        // refused.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    struct Case {
        std::string url;
        int32_t error;
    };
    // Ports 0 and 65536 lie just outside the range 1 to 65535, and "http" is no number, so these
    // three give the same error. Names under .invalid are reserved and do not resolve.
    for (const Case& c : {
             Case{"http://127.0.0.1:" + std::to_string(closedPort) + "/",
                  HTTPSocket::ErrorConnectionRefused},
             Case{"http://no-such-host.invalid/Updates/orvak.xml", HTTPSocket::ErrorNameResolution},
             Case{"http://127.0.0.1:0/", HTTPSocket::ErrorInvalidPort},
             Case{"http://127.0.0.1:65536/", HTTPSocket::ErrorInvalidPort},
             Case{"http://127.0.0.1:http/", HTTPSocket::ErrorInvalidPort},
         }) {
        SCOPED_TRACE(c.url);
        outcomes_.clear();
        EXPECT_EQ(outcomeOf(c.url).error, c.error);
    }
}

TEST_F(SocketTest, WaitsWithoutLimitUntilTheWindowCloses) {
    // No answer is scripted, so the request arrives and the socket is left waiting.
    ScriptedHttpServer server;
    socket_.Get(server.Url());
    ASSERT_TRUE(support::PumpUntil([&] { return server.Requests().size() == 1; }));
    support::PumpEvents(300);
    EXPECT_TRUE(outcomes_.empty());

    // The socket is told of the closing before the server hangs up. In the other order the hang-up
    // would be reported as a lost connection.
    socket_.WindowClosing();
    server.CloseAll();
    support::PumpEvents(100);
    EXPECT_TRUE(outcomes_.empty());
}

TEST_F(SocketTest, ClosingDropsAnOutcomeAlreadyOnItsWay) {
    socket_.Get("http://127.0.0.1:0/");  // fails at once: the error is posted, not yet raised
    // The loop has not run since Get, so the closing has to cancel an event that is already
    // queued, not just stop the network traffic.
    socket_.WindowClosing();
    support::PumpEvents(50);
    EXPECT_TRUE(outcomes_.empty());
}

TEST_F(SocketTest, AnAnswerAfterTheSocketIsGoneReachesNothing) {
    ScriptedHttpServer server;
    socket_.Get(server.Url());
    ASSERT_TRUE(support::PumpUntil([&] { return server.Connections() == 1; }));
    // Destroys the socket together with its window while a request is under way. From here on the
    // test must leave socket_ alone.
    window_.reset();
    server.CloseAll();
    support::PumpEvents(100);
    EXPECT_TRUE(outcomes_.empty());
}

}  // namespace
