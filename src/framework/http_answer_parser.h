#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/internet_headers.h"

namespace framework {

// Reads one HTTP/1.x answer as its bytes arrive, in whatever pieces, looking at each byte once.
// It knows where the answer ends (at Content-Length, else at the peer's close) and refuses what is
// not an answer. It does no I/O.
//
// Lines may end in CR LF or in LF alone; one CR before the LF is dropped. Folded header lines are
// obsolete and refused like any header line without a name and a colon.
class HttpAnswerParser {
  public:
    enum class State {
        Reading,    // more bytes are needed
        Complete,   // the whole answer is here; later bytes are ignored
        NotHttp,    // a malformed status line, header line or Content-Length
        TooLarge,   // the answer would exceed the size limit
        Truncated,  // the peer closed before the answer's end
    };

    // The whole answer, headers included, may be at most maxBytes long.
    explicit HttpAnswerParser(int64_t maxBytes);

    State Feed(std::string_view bytes);
    // The peer closed the connection: that ends a body without Content-Length.
    State Close();

    State state() const { return state_; }
    int32_t Status() const { return status_; }
    const InternetHeaders& Headers() const { return headers_; }
    const std::string& Body() const { return body_; }

  private:
    enum class Section { StatusLine, HeaderLines, Body };

    void feedHeaderBytes(std::string_view& bytes);
    void feedBodyBytes(std::string_view bytes);
    bool statusLinePrefixPlausible() const;
    bool readStatusLine(std::string_view line);
    bool readHeaderLine(std::string_view line);
    void endOfHeaders();

    int64_t maxBytes_;
    State state_ = State::Reading;
    Section section_ = Section::StatusLine;
    int64_t headerBytes_ = 0;
    std::string line_;  // the line being read, without its LF
    int32_t status_ = 0;
    InternetHeaders headers_;
    int64_t contentLength_ = -1;  // -1: none announced
    std::string body_;
};

}  // namespace framework
