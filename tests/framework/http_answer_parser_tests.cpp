/*
 * Feeds a table of HTTP answers to the parser twice, once in a single piece and once byte by byte,
 * and checks that error, status and body match the table both times. parse turns the parser's last
 * state into the error codes of the socket, so one table can state what both the parser and the
 * socket must report. Two further tests feed fixed answers and look at the headers that are kept.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/http_answer_cases.h"
#include "framework/http_answer_parser.h"

namespace {

using framework::HttpAnswerParser;
using framework::HTTPSocket;

// Feeds the answer in pieces of the given size, then the close when the server closes, and
// reports the outcome in the terms of the socket's events.
AnswerCase parse(const AnswerCase& answer, size_t pieceSize) {
    HttpAnswerParser parser(HTTPSocket::kMaxAnswerBytes);
    std::string_view rest = answer.bytes;
    while (!rest.empty()) {
        const size_t n = std::min(pieceSize, rest.size());
        parser.Feed(rest.substr(0, n));
        rest.remove_prefix(n);
    }
    if (answer.serverCloses) parser.Close();
    AnswerCase outcome;
    outcome.name = answer.name;
    // Status and body are copied out only for a complete answer. In the other states they keep the
    // defaults of AnswerCase, so a table row for a failing answer has to hold those defaults as
    // well.
    switch (parser.state()) {
        case HttpAnswerParser::State::Complete:
            outcome.status = parser.Status();
            outcome.body = parser.Body();
            break;
        case HttpAnswerParser::State::TooLarge:
            outcome.error = HTTPSocket::ErrorOutOfMemory;
            break;
        case HttpAnswerParser::State::NotHttp:
        case HttpAnswerParser::State::Truncated:
            outcome.error = HTTPSocket::ErrorLostConnection;
            break;
        case HttpAnswerParser::State::Reading:
            outcome.error = -1;  // still waiting: the client would hang
            break;
    }
    return outcome;
}

class AnswerParsing : public testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerParsing, SameOutcomeWholeAndOneByteAtATime) {
    const AnswerCase& answer = GetParam();
    // One more than the length makes the first piece take in the whole answer: 40 bytes give a
    // piece size of 41, and min(41, 40) feeds 40. It also lets a one-byte answer be traced as
    // "whole", with size 2.
    for (const size_t pieceSize : {answer.bytes.size() + 1, size_t{1}}) {
        SCOPED_TRACE(pieceSize == 1 ? "one byte at a time" : "whole");
        const AnswerCase outcome = parse(answer, pieceSize);
        EXPECT_EQ(outcome.error, answer.error);
        EXPECT_EQ(outcome.status, answer.status);
        // Compared inside EXPECT_TRUE because a failing EXPECT_EQ would print both bodies in full.
        EXPECT_TRUE(outcome.body == answer.body) << "body of " << outcome.body.size() << " bytes";
    }
}

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// characters that googletest accepts.
INSTANTIATE_TEST_SUITE_P(Table, AnswerParsing, testing::ValuesIn(AnswerCases()),
                         [](const auto& p) { return p.param.name; });

TEST(AnswerParser, KeepsHeadersInOrderWithTrimmedValues) {
    HttpAnswerParser parser(HTTPSocket::kMaxAnswerBytes);
    parser.Feed(
        "HTTP/1.1 200 OK\r\nContent-type:  text/xml \r\nX-Empty:\r\nContent-Length: 0\r\n\r\n");
    ASSERT_EQ(parser.state(), HttpAnswerParser::State::Complete);
    EXPECT_EQ(parser.Headers().Count(), 3u);
    EXPECT_EQ(parser.Headers().Value("CONTENT-TYPE"), "text/xml");
    EXPECT_EQ(parser.Headers().Value("x-empty"), "");
}

// Only the final answer's headers are kept, each fold read as one blank; trailer fields are not
// headers.
TEST(AnswerParser, KeepsTheFinalHeadersUnfolded) {
    HttpAnswerParser parser(HTTPSocket::kMaxAnswerBytes);
    parser.Feed(
        "HTTP/1.1 103 Early Hints\r\nLink: </s.css>\r\n\r\n"
        "HTTP/1.1 200 OK\r\nX-Note: one  \r\n \t two\r\n\tthree\r\nX-Empty:\r\n  \r\n"
        "Transfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\nX-Sum: 1\r\n\r\n");
    ASSERT_EQ(parser.state(), HttpAnswerParser::State::Complete);
    // X-Note, X-Empty and Transfer-Encoding make the three. Link belongs to the 103 answer and
    // X-Sum comes after the last chunk.
    EXPECT_EQ(parser.Headers().Count(), 3u);
    EXPECT_EQ(parser.Headers().Value("x-note"), "one two three");
    EXPECT_EQ(parser.Headers().Value("x-empty"), "");
    // A missing header reads as an empty string, just as the present X-Empty does, so the count
    // above is what tells the two apart.
    EXPECT_EQ(parser.Headers().Value("link"), "");
    EXPECT_EQ(parser.Headers().Value("x-sum"), "");
    EXPECT_EQ(parser.Body(), "ok");
}

}  // namespace
