#include "framework/http_answer_parser.h"

#include <algorithm>
#include <cstring>

#include "framework/text.h"

namespace framework {

namespace {

constexpr std::string_view kVersionPrefix = "HTTP/";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isTokenChar(char c) {
    if (c <= ' ' || c == 127) return false;
    return std::strchr("\"(),/:;<=>?@[\\]{}", c) == nullptr;
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Digits in the given base only; a value beyond the limit is kept as limit + 1, so it cannot
// overflow.
bool parseLength(std::string_view text, int base, int64_t limit, int64_t& length) {
    if (text.empty()) return false;
    length = 0;
    for (char c : text) {
        const int digit = base == 16 ? hexValue(c) : (isDigit(c) ? c - '0' : -1);
        if (digit < 0) return false;
        if (length <= limit) length = length * base + digit;
    }
    length = std::min(length, limit + 1);
    return true;
}

// Whether the last coding is chunked once this comma-separated list follows the codings before it;
// empty elements do not count.
bool endsInChunked(std::string_view codings, bool chunkedBefore) {
    bool chunked = chunkedBefore;
    while (!codings.empty()) {
        const size_t comma = std::min(codings.find(','), codings.size());
        const std::string_view coding = trimBlanks(codings.substr(0, comma));
        if (!coding.empty()) chunked = StringEquals(std::string(coding), "chunked");
        codings.remove_prefix(std::min(comma + 1, codings.size()));
    }
    return chunked;
}

}  // namespace

HttpAnswerParser::HttpAnswerParser(int64_t maxBytes) : maxBytes_(maxBytes) {}

HttpAnswerParser::State HttpAnswerParser::Feed(std::string_view bytes) {
    while (state_ == State::Reading && !bytes.empty()) {
        switch (section_) {
            case Section::Body:
                feedBody(bytes);
                return state_;
            case Section::ChunkData:
                feedChunkData(bytes);
                break;
            default:
                feedLine(bytes);
                break;
        }
    }
    return state_;
}

HttpAnswerParser::State HttpAnswerParser::Close() {
    if (state_ != State::Reading) return state_;
    const bool ended = section_ == Section::Body && head_.contentLength < 0;
    state_ = ended ? State::Complete : State::Truncated;
    return state_;
}

// Takes the bytes up to the end of the line being read.
void HttpAnswerParser::feedLine(std::string_view& bytes) {
    const size_t newline = bytes.find('\n');
    const size_t taken = newline == std::string_view::npos ? bytes.size() : newline + 1;
    line_.append(bytes.substr(0, newline));
    bytes.remove_prefix(taken);
    // Chunk framing does not count against the limit, but no line may outgrow what is left of it.
    const bool framing = section_ == Section::ChunkSize || section_ == Section::ChunkDataEnd;
    if (!framing) used_ += static_cast<int64_t>(taken);
    const int64_t framingBytes = framing ? static_cast<int64_t>(line_.size()) : 0;
    if (used_ + framingBytes > maxBytes_) {
        state_ = State::TooLarge;
        return;
    }
    if (newline == std::string_view::npos) {
        // Junk where a status line or chunk framing belongs fails at once, not after a megabyte.
        if (!partialLinePlausible()) state_ = State::NotHttp;
        return;
    }
    std::string_view line = line_;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const bool good = readLine(line);
    line_.clear();
    if (!good && state_ == State::Reading) state_ = State::NotHttp;
}

void HttpAnswerParser::feedBody(std::string_view bytes) {
    if (head_.contentLength >= 0) {
        const auto missing = static_cast<size_t>(head_.contentLength) - body_.size();
        body_.append(bytes.substr(0, missing));
        if (body_.size() == static_cast<size_t>(head_.contentLength)) state_ = State::Complete;
        return;
    }
    if (reserve(static_cast<int64_t>(bytes.size()))) body_.append(bytes);
}

void HttpAnswerParser::feedChunkData(std::string_view& bytes) {
    const size_t taken = std::min(static_cast<size_t>(chunkLeft_), bytes.size());
    body_.append(bytes.substr(0, taken));
    bytes.remove_prefix(taken);
    chunkLeft_ -= static_cast<int64_t>(taken);
    if (chunkLeft_ == 0) section_ = Section::ChunkDataEnd;
}

bool HttpAnswerParser::partialLinePlausible() const {
    switch (section_) {
        case Section::StatusLine: {
            const size_t n = std::min(line_.size(), kVersionPrefix.size());
            return std::string_view(line_).substr(0, n) == kVersionPrefix.substr(0, n);
        }
        case Section::ChunkSize:
            return line_.empty() || hexValue(line_.front()) >= 0;
        case Section::ChunkDataEnd:
            return line_.empty() || line_ == "\r";
        default:
            return true;
    }
}

bool HttpAnswerParser::readLine(std::string_view line) {
    switch (section_) {
        case Section::StatusLine:
            section_ = Section::HeaderLines;
            return readStatusLine(line);
        case Section::HeaderLines:
            return readHeaderLine(line);
        case Section::ChunkSize:
            return readChunkSize(line);
        case Section::ChunkDataEnd:
            section_ = Section::ChunkSize;
            return line.empty();
        case Section::Trailers:
            // Trailer fields are not headers: we have no use for them and drop them unread.
            if (line.empty()) state_ = State::Complete;
            return true;
        case Section::Body:
        case Section::ChunkData:
            break;
    }
    return false;
}

// "HTTP/" digit "." digit, a blank, three digits, then the end or a blank and any reason.
bool HttpAnswerParser::readStatusLine(std::string_view line) {
    if (line.substr(0, kVersionPrefix.size()) != kVersionPrefix) return false;
    line.remove_prefix(kVersionPrefix.size());
    if (line.size() < 7) return false;
    if (!isDigit(line[0]) || line[1] != '.' || !isDigit(line[2]) || line[3] != ' ') return false;
    if (!isDigit(line[4]) || !isDigit(line[5]) || !isDigit(line[6])) return false;
    if (line.size() > 7 && line[7] != ' ') return false;
    head_.status = (line[4] - '0') * 100 + (line[5] - '0') * 10 + (line[6] - '0');
    return head_.status != 101;
}

// A header is interpreted once the next line shows that no fold continues it.
bool HttpAnswerParser::readHeaderLine(std::string_view line) {
    if (!line.empty() && isBlank(line.front())) {
        if (fieldName_.empty()) return false;  // a fold with no header above it
        fieldValue_.append(" ").append(trimBlanks(line));
        return true;
    }
    if (!fieldName_.empty()) interpretHeader();
    if (line.empty()) {
        endOfHead();
        return true;
    }
    const size_t colon = line.find(':');
    if (colon == 0 || colon == std::string_view::npos) return false;
    const std::string_view name = line.substr(0, colon);
    if (!std::all_of(name.begin(), name.end(), isTokenChar)) return false;
    fieldName_ = name;
    fieldValue_ = trimBlanks(line.substr(colon + 1));
    return true;
}

void HttpAnswerParser::interpretHeader() {
    std::string value(trimBlanks(fieldValue_));
    if (StringEquals(fieldName_, "Content-Length")) {
        int64_t length = 0;
        const bool valid = parseLength(value, 10, maxBytes_, length) &&
                           (head_.contentLength < 0 || head_.contentLength == length);
        head_.contentLengthValid = head_.contentLengthValid && valid;
        head_.contentLength = length;
    } else if (StringEquals(fieldName_, "Transfer-Encoding")) {
        head_.transferCoded = true;
        head_.chunked = endsInChunked(value, head_.chunked);
    }
    head_.headers.Append(std::move(fieldName_), std::move(value));
    fieldName_.clear();
}

void HttpAnswerParser::endOfHead() {
    if (head_.status / 100 == 1) {
        // An interim answer has no body: the real one follows.
        head_ = {};
        section_ = Section::StatusLine;
        return;
    }
    section_ = Section::Body;
    if (head_.transferCoded) {
        // The transfer coding decides where the body ends, whatever Content-Length says.
        head_.contentLength = -1;
        if (head_.chunked) section_ = Section::ChunkSize;
        return;
    }
    if (!head_.contentLengthValid) {
        state_ = State::NotHttp;
        return;
    }
    if (head_.contentLength < 0 || !reserve(head_.contentLength)) return;
    if (head_.contentLength == 0) state_ = State::Complete;
}

// 1*HEXDIG, then nothing or blanks and ";" extensions, which are ignored.
bool HttpAnswerParser::readChunkSize(std::string_view line) {
    const std::string_view digits =
        line.substr(0, std::min(line.find_first_not_of("0123456789abcdefABCDEF"), line.size()));
    const std::string_view extensions = trimBlanks(line.substr(digits.size()));
    if (!extensions.empty() && extensions.front() != ';') return false;
    if (!parseLength(digits, 16, maxBytes_, chunkLeft_)) return false;
    section_ = chunkLeft_ == 0 ? Section::Trailers : Section::ChunkData;
    reserve(chunkLeft_);
    return true;
}

// Counts bytes against the limit; false, and the answer too large, when they do not fit.
bool HttpAnswerParser::reserve(int64_t bytes) {
    if (used_ + bytes > maxBytes_) {
        state_ = State::TooLarge;
        return false;
    }
    used_ += bytes;
    return true;
}

}  // namespace framework
