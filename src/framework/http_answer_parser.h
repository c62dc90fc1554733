#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/internet_headers.h"

namespace framework {

// Reads one HTTP/1.x answer as its bytes arrive, in whatever pieces, looking at each byte once.
// It knows where the answer ends (at the last chunk of a chunked body, else at Content-Length, else
// at the peer's close) and refuses what is not an answer. It does no I/O.
//
// Lines may end in CR LF or in LF alone; one CR before the LF is dropped. A folded header line
// continues the one above, the fold read as one blank. Interim 1xx answers are skipped; 101 is not,
// since we never ask to switch protocols and what follows it is no longer HTTP. A chunked body is
// decoded, its chunk extensions and trailer fields dropped.
class HttpAnswerParser {
  public:
    enum class State {
        Reading,    // more bytes are needed
        Complete,   // the whole answer is here; later bytes are ignored
        NotHttp,    // a malformed status line, header line, Content-Length or chunk
        TooLarge,   // the answer would exceed the size limit
        Truncated,  // the peer closed before the answer's end
    };

    // The answer's heads and trailer fields and its decoded body may be at most maxBytes long.
    explicit HttpAnswerParser(int64_t maxBytes);

    State Feed(std::string_view bytes);
    // The peer closed the connection: that ends a body without Content-Length or chunks.
    State Close();

    State state() const { return state_; }
    int32_t Status() const { return head_.status; }
    const InternetHeaders& Headers() const { return head_.headers; }
    const std::string& Body() const { return body_; }

  private:
    // What the status line and the header lines tell; an interim answer's is dropped.
    struct Head {
        int32_t status = 0;
        InternetHeaders headers;
        int64_t contentLength = -1;  // -1: none announced
        bool contentLengthValid = true;
        bool transferCoded = false;
        bool chunked = false;  // chunked is the last transfer coding
    };

    enum class Section {
        StatusLine,
        HeaderLines,
        Body,       // up to Content-Length, or up to the close
        ChunkSize,  // a chunk's size line, with any extensions
        ChunkData,
        ChunkDataEnd,  // the line end after a chunk's data
        Trailers,
    };

    void feedLine(std::string_view& bytes);
    void feedBody(std::string_view bytes);
    void feedChunkData(std::string_view& bytes);
    bool partialLinePlausible() const;
    bool readLine(std::string_view line);
    bool readStatusLine(std::string_view line);
    bool readHeaderLine(std::string_view line);
    void interpretHeader();
    void endOfHead();
    bool readChunkSize(std::string_view line);
    bool reserve(int64_t bytes);

    int64_t maxBytes_;
    State state_ = State::Reading;
    Section section_ = Section::StatusLine;
    int64_t used_ = 0;  // what counts against maxBytes: heads, trailers, the body as decoded
    std::string line_;  // the line being read, without its LF
    Head head_;
    std::string fieldName_;  // the header line last read, kept until no fold can follow it
    std::string fieldValue_;
    int64_t chunkLeft_ = 0;
    std::string body_;
};

}  // namespace framework
