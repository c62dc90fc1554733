#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "framework/http_socket.h"

// Answers an HTTP/1.0 client meets from real and broken servers, with what the client must make of
// each: a page (status and body) or an error number.
struct AnswerCase {
    std::string name;
    std::string bytes;
    bool serverCloses = true;  // else the connection stays open after the bytes
    int32_t status = 0;        // 0: an Error is expected
    std::string body;
    int32_t error = 0;
};

inline void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << c.name;
}

inline std::vector<AnswerCase> AnswerCases() {
    using S = framework::HTTPSocket;
    constexpr int32_t lost = S::ErrorLostConnection;
    constexpr int32_t tooLarge = S::ErrorOutOfMemory;
    const std::string doc = "<CurrentVersion>1.1.0</CurrentVersion>";
    const std::string html404(153, 'x');

    // Exactly at the size limit, and one byte over it.
    const std::string capHead = "HTTP/1.0 200 OK\r\n\r\n";
    const std::string capBody(static_cast<size_t>(S::kMaxAnswerBytes) - capHead.size(), 'b');
    std::string manyHeaders = "HTTP/1.1 200 OK\r\n";
    while (manyHeaders.size() <= static_cast<size_t>(S::kMaxAnswerBytes)) {
        manyHeaders += "X-Filler: aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\r\n";
    }
    const std::string longValue(100 * 1024, 'v');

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
    };
}
