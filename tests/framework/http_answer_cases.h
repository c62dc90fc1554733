/*
 * Builds a table of raw server answers, each paired with the result a client must report for it.
 * The builder first prepares long bodies and headers around the client's size limit, using a
 * helper that frames text in chunks, and then lists the cases by kind: plain pages, folded
 * headers, interim answers, chunked bodies, malformed or cut-off answers, and oversized ones. A
 * case says whether the connection closes after its bytes, because that alone can decide between a
 * complete page and an error.
 */
#pragma once
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "framework/http_socket.h"

// Answers an HTTP/1.0 client meets from real and broken servers, with what the client must make of
// each: a page (status and body) or an error number.
struct AnswerCase {
    std::string name;
    std::string bytes;
    // When the connection stays open, the outcome has to follow from the bytes alone, since no
    // close will come to end the answer.
    bool serverCloses = true;  // else the connection stays open after the bytes
    int32_t status = 0;        // 0: an Error is expected
    std::string body;
    // Stays 0 for a page; where status is 0 it holds the lost-connection or the out-of-memory
    // number.
    int32_t error = 0;
};

// GoogleTest finds this overload by argument type. Without it a parameter would be printed as the
// raw bytes of the object.
inline void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.name;
}

// The body in chunks of the given sizes, each size line carrying the extension, then the last
// chunk.
inline std::string Chunked(const std::string& body, const std::vector<size_t>& sizes,
                           const std::string& extension = "") {
    // The sizes must add up to the length of the body. If they fall short, the rest of the text is
    // left out; if they exceed it, a chunk is shorter than its size line says or substr throws. A
    // size of 0 would end the body early.
    std::string framed;
    size_t at = 0;
    for (const size_t size : sizes) {
        // A 64-bit size needs at most 16 hex digits and the terminator.
        char hex[20];
        std::snprintf(hex, sizeof hex, "%zx", size);
        framed += hex + extension + "\r\n" + body.substr(at, size) + "\r\n";
        at += size;
    }
    return framed + "0" + extension + "\r\n";
}

inline std::vector<AnswerCase> AnswerCases() {
    using S = framework::HTTPSocket;
    constexpr int32_t lost = S::ErrorLostConnection;
    constexpr int32_t tooLarge = S::ErrorOutOfMemory;
    // Exactly 38 bytes: 16 for the opening tag, 5 for the version, 17 for the closing tag. The
    // Content-Length values and chunk sizes in the table are written out to match, so a text of
    // another length means changing them too.
    const std::string doc = "<CurrentVersion>1.1.0</CurrentVersion>";
    const std::string html404(153, 'x');

    // Exactly at the size limit, and one byte over it.
    const std::string capHead = "HTTP/1.0 200 OK\r\n\r\n";
    // The head counts towards the limit, so the body gets what the 19 bytes of the head leave.
    const std::string capBody(static_cast<size_t>(S::kMaxAnswerBytes) - capHead.size(), 'b');
    std::string manyHeaders = "HTTP/1.1 200 OK\r\n";
    // Stops once the headers alone exceed the limit. No blank line follows, so the client must
    // give up while still reading the head.
    while (manyHeaders.size() <= static_cast<size_t>(S::kMaxAnswerBytes)) {
        manyHeaders += "X-Filler: aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\r\n";
    }
    const std::string longValue(100 * 1024, 'v');

    const std::string chunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Also 38 bytes. Chunks of 18, 2 and 18 split it after "2." and again after "0.", so no single
    // chunk contains the whole version.
    const std::string doc200 = "<CurrentVersion>2.0.0</CurrentVersion>";
    // A chunk boundary inside the version, as a server may well send it.
    const std::string versionInChunks = Chunked(doc200, {18, 2, 18}) + "\r\n";
    // The decoded body counts, and so do the head and the trailer section (here its blank line).
    const std::string chunkedCapBody(
        static_cast<size_t>(S::kMaxAnswerBytes) - chunkedHead.size() - 2, 'c');
    // Full chunks of 4096 and then the remainder: a body of 10000 bytes would give 4096, 4096 and
    // 1808.
    std::vector<size_t> chunkSizes(chunkedCapBody.size() / 4096, 4096);
    chunkSizes.push_back(chunkedCapBody.size() % 4096);
    // On the wire this answer is longer than the limit because of its size lines, yet it must be
    // accepted, as those are not counted.
    const std::string chunkedAtCap = chunkedHead + Chunked(chunkedCapBody, chunkSizes) + "\r\n";
    // Reuses the list, so the answer at the limit has to be built before this. The larger last
    // chunk takes in the one added byte.
    chunkSizes.back() += 1;
    const std::string chunkedOverCap =
        chunkedHead + Chunked(chunkedCapBody + "c", chunkSizes) + "\r\n";
    // The size line never ends and nothing is ever decoded. A client that limited decoded bytes
    // alone would go on waiting on the open connection.
    const std::string endlessExtension = chunkedHead + "1;" + std::string(S::kMaxAnswerBytes, 'e');

    // Malformed or incomplete answers give the lost-connection error; well-formed numbers that are
    // too big give the size error at once, without waiting for the data. Chunked framing outranks
    // a Content-Length, so the case announcing 3 bytes still yields all 38, but it applies only
    // when chunked is the last coding. Bytes after a complete body are dropped. The case with NUL
    // bytes passes its length, 19 for the head plus 4 for the body, because a string built from
    // the literal alone would stop at the first NUL.
    return {
        {"nginx_200",
         "HTTP/1.1 200 OK\r\nServer: nginx/1.22.1\r\nContent-Type: text/xml\r\n"
         "Content-Length: 38\r\nConnection: close\r\nETag: \"1\"\r\n\r\n" +
             doc,
         true, 200, doc},
        {"python_200_lowercase_names",
         "HTTP/1.0 200 OK\r\nContent-type: text/xml\r\n"
         "content-length: 38\r\n\r\n" +
             doc,
         true, 200, doc},
        {"lf_line_endings", "HTTP/1.1 200 OK\nContent-Length: 38\n\n" + doc, true, 200, doc},
        {"no_reason_phrase", "HTTP/1.1 200\r\nContent-Length: 2\r\n\r\nok", true, 200, "ok"},
        {"not_found_page", "HTTP/1.1 404 Not Found\r\nContent-Length: 153\r\n\r\n" + html404, true,
         404, html404},
        {"redirect_not_followed",
         "HTTP/1.1 301 Moved Permanently\r\nLocation: http://e/x/\r\n"
         "Content-Length: 5\r\n\r\nmoved",
         true, 301, "moved"},
        {"complete_at_length_while_open", "HTTP/1.1 200 OK\r\nContent-Length: 38\r\n\r\n" + doc,
         false, 200, doc},
        {"excess_after_length_dropped", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhelloEXTRA",
         false, 200, "hello"},
        {"empty_body_at_length_zero", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", false, 200,
         ""},
        {"body_ends_at_close", "HTTP/1.0 200 OK\r\n\r\n" + doc, true, 200, doc},
        {"empty_body_ends_at_close", "HTTP/1.0 200 OK\r\n\r\n", true, 200, ""},
        {"nul_bytes_in_body", std::string("HTTP/1.0 200 OK\r\n\r\na\0b\0", 23), true, 200,
         std::string("a\0b\0", 4)},
        {"long_header_line_under_limit", "HTTP/1.1 200 OK\r\nX-Long: " + longValue + "\r\n\r\nok",
         true, 200, "ok"},
        {"exactly_at_size_limit", capHead + capBody, true, 200, capBody},

        {"folded_header_line",
         "HTTP/1.1 200 OK\r\nX-Note: one\r\n two\r\n\t three\r\nContent-Length: 2\r\n\r\nok", true,
         200, "ok"},
        {"folded_content_length", "HTTP/1.1 200 OK\r\nContent-Length:\r\n   38\r\n\r\n" + doc,
         false, 200, doc},
        {"folded_lf_line_endings", "HTTP/1.1 200 OK\nContent-Length:\n 38\n\n" + doc, false, 200,
         doc},
        {"fold_without_a_header_above", "HTTP/1.1 200 OK\r\n folded\r\n\r\nok", true, 0, "", lost},

        {"interim_continue_skipped",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 38\r\n\r\n" + doc, false,
         200, doc},
        {"several_interim_answers_skipped",
         "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nLink: </s.css>\r\n"
         "Content-Length: 7\r\n\r\nHTTP/1.1 404 Not Found\r\n\r\n" +
             doc,
         true, 404, doc},
        {"only_an_interim_answer", "HTTP/1.1 100 Continue\r\n\r\n", true, 0, "", lost},
        {"switching_protocols_not_asked_for",
         "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n\r\n\x81\x05hello", true, 0, "",
         lost},

        {"chunked_body", chunkedHead + Chunked(doc, {26, 12}) + "\r\n", false, 200, doc},
        {"chunk_boundary_inside_the_version", chunkedHead + versionInChunks, false, 200, doc200},
        {"chunked_over_content_length",
         "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nTransfer-Encoding: gzip,  Chunked\r\n\r\n" +
             Chunked(doc, {38}) + "\r\n",
         false, 200, doc},
        {"chunk_extensions_and_trailers",
         chunkedHead + Chunked(doc, {20, 18}, " ; name=\"v;x\"") +
             "Expires: never\r\nX-Sum: 1\r\n\r\nEXTRA",
         false, 200, doc},
        {"chunked_lf_line_endings",
         "HTTP/1.1 200 OK\nTransfer-Encoding: chunked\n\nA\n0123456789\n00\n\n", false, 200,
         "0123456789"},
        {"chunked_not_last_coding_reads_to_close",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked, gzip\r\nContent-Length: 2\r\n\r\n"
         "2\r\nab\r\n",
         true, 200, "2\r\nab\r\n"},
        {"chunked_decoded_at_size_limit", chunkedAtCap, false, 200, chunkedCapBody},

        {"chunk_size_not_hex", chunkedHead + "zz\r\nok\r\n0\r\n\r\n", true, 0, "", lost},
        {"chunk_size_negative", chunkedHead + "-2\r\nok\r\n0\r\n\r\n", true, 0, "", lost},
        {"chunk_size_with_junk", chunkedHead + "2 x\r\nok\r\n0\r\n\r\n", true, 0, "", lost},
        {"chunk_longer_than_its_size", chunkedHead + "2\r\nokay\r\n0\r\n\r\n", false, 0, "", lost},
        {"closed_before_the_last_chunk", chunkedHead + "2\r\nok\r\n", true, 0, "", lost},
        {"closed_inside_a_chunk", chunkedHead + "9\r\nok", true, 0, "", lost},
        {"closed_inside_the_trailers", chunkedHead + "2\r\nok\r\n0\r\nX: 1\r\n", true, 0, "", lost},

        {"closed_before_length", "HTTP/1.1 200 OK\r\nContent-Length: 75\r\n\r\n123456", true, 0, "",
         lost},
        {"closed_inside_headers", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n", true, 0, "", lost},
        {"nothing_then_close", "", true, 0, "", lost},
        {"no_status_line", "<html><body>hi</body></html>", true, 0, "", lost},
        {"junk_before_status_line", "junk\r\nHTTP/1.1 200 OK\r\n\r\nok", true, 0, "", lost},
        {"junk_left_open", "SSH-2.0-OpenSSH_9.2", false, 0, "", lost},
        {"status_negative", "HTTP/1.1 -12 OK\r\n\r\nok", true, 0, "", lost},
        {"status_one_digit", "HTTP/1.1 2 OK\r\n\r\nok", true, 0, "", lost},
        {"bad_version", "HTTP/1.2z 200 OK\r\n\r\nok", true, 0, "", lost},
        {"header_without_colon", "HTTP/1.1 200 OK\r\nbroken\r\n\r\nok", true, 0, "", lost},
        {"length_negative", "HTTP/1.1 200 OK\r\nContent-Length: -6\r\n\r\nok", true, 0, "", lost},
        {"length_word", "HTTP/1.1 200 OK\r\nContent-Length: crap\r\n\r\nok", true, 0, "", lost},
        {"length_trailing_junk", "HTTP/1.1 200 OK\r\nContent-Length: 6badness\r\n\r\nok", true, 0,
         "", lost},
        {"two_different_lengths",
         "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n"
         "\r\nok!",
         true, 0, "", lost},

        {"length_two_to_the_64", "HTTP/1.1 200 OK\r\nContent-Length: 18446744073709551616\r\n\r\n",
         false, 0, "", tooLarge},
        {"length_two_to_the_63_minus_1",
         "HTTP/1.1 200 OK\r\nContent-Length: 9223372036854775807\r\n\r\nabc", false, 0, "",
         tooLarge},
        {"one_byte_over_size_limit", capHead + capBody + "b", true, 0, "", tooLarge},
        {"thousands_of_headers", manyHeaders, false, 0, "", tooLarge},
        {"chunked_decoded_over_size_limit", chunkedOverCap, false, 0, "", tooLarge},
        {"chunk_size_beyond_any_limit", chunkedHead + "fffffffffffffffffffff\r\n", false, 0, "",
         tooLarge},
        {"endless_chunk_extension", endlessExtension, false, 0, "", tooLarge},
    };
}
